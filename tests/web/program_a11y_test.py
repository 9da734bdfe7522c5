# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's page in Chromium as a screen reader meets it on the
accessibility bus (--force-renderer-accessibility), while xdotool types: Tab
from the path difference slider brings the focus to the slit count, a spin
button with its German name; Enter there applies it and the focus is on the
slider again, named by the label beside it; End gives the slider its last
value, a bare number as the desktop's, and the chart a new description; Alt+V is announced in the polite
status region. Runs inside tests/a11y's run_on_atspi_bus.sh:

    run_on_atspi_bus.sh program_a11y_test.py /usr/bin/chromium --page=build-web/interferenz.html
"""
import subprocess
import sys

import pyatspi

from a11y_test import check, end, events, focused_after, key, open_page, result, wait_for



def attributes(obj):
    try:
        return dict(a.split(":", 1) for a in obj.getAttributes() if ":" in a)
    except Exception:
        return {}


def main():
    opened = open_page("the program's page")
    if opened == 77:
        return 77
    _, log, document, processes = opened
    try:
        if document is None:
            return 1

        # The page is there for its user once its start focus is: the slider,
        # as a reader says it at the start.
        wait_for(log, lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                 and e["role"] == "slider", 0, "the start's focus on the slider")
        # A click into the phasor view gives the page the keyboard and leaves
        # the focus on the path difference slider.
        subprocess.run(["xdotool", "mousemove", "700", "300", "click", "1"], check=True)
        since = len(events(log))
        key("Tab")
        # The click's own focus event on the slider may come late on a busy
        # machine; the Tab's is the first on another control.
        e = wait_for(log, lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                     and e["role"] not in ("document web", "slider"), since, "the focus after Tab")
        check(e["name"] == "Anzahl der Spalte" and e["role"] == "spin button",
              "Tab: the focus is on the spin button Anzahl der Spalte (%s %r)" % (e["role"], e["name"]))

        since = len(events(log))
        key("Return")
        e = focused_after(log, since, "the focus after Enter")
        # Named by the label beside it, as Orca names the desktop's.
        check(e["name"] == "Wegdifferenz zwischen Nachbarspalten" and e["role"] == "slider",
              "Enter: the focus is on the slider Wegdifferenz zwischen Nachbarspalten again (%s %r)"
              % (e["role"], e["name"]))

        slider = pyatspi.findDescendant(document, lambda o: o.getRoleName() == "slider"
                                        and o.name == "Wegdifferenz zwischen Nachbarspalten")
        chart = pyatspi.findDescendant(document, lambda o: o.getRoleName() == "image"
                                       and o.name == "Intensitätsverlauf")
        check(chart is not None, "the chart is an image named Intensitätsverlauf")
        at_zero = chart.description if chart is not None else ""
        check(bool(at_zero), "the chart has a description at path difference 0: %r" % at_zero[:80])
        # The bare number, which Orca says as it says the desktop slider's;
        # a value text would be said instead.
        check(slider is not None and slider.queryValue().currentValue == 0
              and attributes(slider).get("valuetext", "0") == "0",
              "the slider's value is the bare number 0: %r" % attributes(slider).get("valuetext"))

        since = len(events(log))
        key("End")
        e = wait_for(log, lambda e: e["type"] == "object:property-change:accessible-value" and e["role"] == "slider"
                     and e.get("value", 0) > 400, since, "the slider's last value")
        maximum = int(e["value"])
        check(slider.queryValue().currentValue == maximum and slider.queryValue().maximumValue == maximum,
              "End: the slider is at its maximum %d" % maximum)
        e = wait_for(log, lambda e: e["type"] == "object:property-change:accessible-description"
                     and e["name"] == "Intensitätsverlauf" and e["description"] != at_zero, since,
                     "the chart's description at the maximum")
        check(True, "End: the chart's description changes: %r" % e["description"][:80])

        since = len(events(log))
        key("alt+v")
        e = wait_for(log, lambda e: e["type"] == "object:text-changed:insert"
                     and (e.get("data") or "").startswith("Vielfachspalt gewählt."), since, "the mode announcement")
        check(e["role"] == "status bar", "Alt+V: the status region announces %r (%s)" % (e.get("data"), e["role"]))
    finally:
        end(processes)
    return result()


if __name__ == "__main__":
    sys.exit(main())
