"""Records what a screen reader hears from the accessibility bus: focus,
name, description, value and text events, one JSON object a line, flushed at
once so that the driver can read along.

    recorder.py OUTPUT_FILE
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


def main():
    sink = open(sys.argv[1], "w", encoding="utf-8")

    def record(event):
        line = {"type": event.type, "detail1": event.detail1}
        any_data = event.any_data
        if isinstance(any_data, str):
            line["data"] = any_data
        elif any_data is not None:
            line["data_type"] = type(any_data).__name__
        line.update(describe(event.source))
        sink.write(json.dumps(line, ensure_ascii=False) + "\n")
        sink.flush()

    pyatspi.Registry.registerEventListener(record, *EVENTS)
    sink.write(json.dumps({"type": "recorder:ready"}) + "\n")
    sink.flush()
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
