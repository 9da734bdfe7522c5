  return kit;
})();
