# SPDX-License-Identifier: GPL-3.0-or-later
"""Records what a screen reader hears from the accessibility bus: focus,
name, description, value and text events, one JSON object a line, flushed at
once so that the driver can read along.

    recorder.py OUTPUT_FILE [--focused-states]

With --focused-states it also keeps, as Orca does, the objects it has met
(the program's tree as found at its start, and every event's source) and
reads their states through libatspi's cache, which events keep up to date;
after each event it writes which of them it believes focused:
{"type": "recorder:focused", "objects": [[role, name], ...]}.
"""
import json
import sys

import pyatspi

EVENTS = [
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:announcement",
]
PROGRAM = "interferenz"


def describe(obj):
    """What a reader knows of an object at the moment of the event."""
    out = {"role": "", "name": "", "description": "", "app": ""}
    try:
        out["role"] = obj.getRoleName()
        out["name"] = obj.name or ""
        out["description"] = obj.description or ""
        out["app"] = obj.getApplication().name or ""
    except Exception as error:  # the object may be gone already
        out["error"] = str(error)
    try:
        out["value"] = obj.queryValue().currentValue
    except Exception:
        pass
    return out


class Met:
    """The program's objects a reader has met, by their place on the bus."""

    def __init__(self):
        self.objects = {}

    def add(self, obj):
        try:
            if obj.getApplication().name == PROGRAM:
                self.objects[(obj.path, obj.getRoleName(), obj.name or "")] = obj
        except Exception:
            pass

    def add_tree(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == PROGRAM:
                self._walk(app)

    def _walk(self, obj):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                self.add(child)
                self._walk(child)

    def focused(self):
        out = set()
        for (_, role, name), obj in list(self.objects.items()):
            try:
                if obj.getState().contains(pyatspi.STATE_FOCUSED):
                    out.add((role, name))
            except Exception:
                pass
        return sorted(out)


def main():
    sink = open(sys.argv[1], "w", encoding="utf-8")
    met = Met() if "--focused-states" in sys.argv[2:] else None

    def write(line):
        sink.write(json.dumps(line, ensure_ascii=False) + "\n")
        sink.flush()

    def record(event):
        line = {"type": event.type, "detail1": event.detail1}
        any_data = event.any_data
        if isinstance(any_data, str):
            line["data"] = any_data
        elif any_data is not None:
            line["data_type"] = type(any_data).__name__
        line.update(describe(event.source))
        write(line)
        if met is not None:
            met.add(event.source)
            write({"type": "recorder:focused", "objects": met.focused()})

    pyatspi.Registry.registerEventListener(record, *(EVENTS + (["focus:"] if met is not None else [])))
    if met is not None:
        met.add_tree()
        write({"type": "recorder:focused", "objects": met.focused()})
    write({"type": "recorder:ready"})
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
