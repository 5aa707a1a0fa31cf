#!/usr/bin/env python3
"""Writes a stand-in template for every view registry row that has none yet.

A stand-in is a panel tinted by the view's layer with the view's name and a close button
(Panel/BtnClose), so that every view can be opened end to end before its screen is built.
Existing templates are never overwritten: each screen replaces its stand-in with the real one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROW = re.compile(r'Row\("(\w+)", "(\w+)", L::(\w+), (true|false), (true|false), (true|false)\)')
TINT = {
    "Default": "#3D7BE0", "LowProperty": "#4CC35A", "Property": "#FFB23F", "Normal": "#9B6BFF",
    "High": "#FF5C8A", "Effect": "#3FD0C9", "Top": "#2B4FA8",
}

TEMPLATE = """<!-- Stand-in for {cls} ({layer}) until its screen is built. -->
<Node name="{cls}" anchors="stretch">
  <Node name="Panel" {rect}>
    <Image sprite="Builtin/RoundRect" type="Sliced" color="{tint}"/>
    <Node name="Title" anchors="top-stretch" pivot="0.5,1" pos="0,-24" size="-40,64">
      <Text text="{name}" font="Font/DejaVuSans-Bold" fontSize="40" alignment="MiddleCenter" color="#FFFFFF" outlineWidth="2" outlineColor="#1B2F6B"/>
    </Node>
    <Node name="Layer" anchors="center" size="500,50">
      <Text text="{layer}" fontSize="28" alignment="MiddleCenter" color="#FFFFFF"/>
    </Node>
    <Node name="BtnClose" anchors="top-right" pos="-50,-50" size="72,72">
      <Image sprite="Builtin/Circle" color="#E04848"/>
      <Button/>
      <Node name="Label" anchors="stretch"><Text text="X" font="Font/DejaVuSans-Bold" fontSize="34" alignment="MiddleCenter" color="#FFFFFF"/></Node>
    </Node>
  </Node>
</Node>
"""


def main() -> int:
    rows = ROW.findall((ROOT / "src/framework/ui/ViewConfig.cpp").read_text())
    out = ROOT / "assets/Prefab/View"
    out.mkdir(parents=True, exist_ok=True)
    written = 0
    for name, cls, layer, _mask, _single, _persistent in rows:
        path = out / f"{cls}.ui.xml"
        if path.exists():
            continue
        full = layer in ("Default", "Top")
        # Dialogs are offset by layer so stacked stand-ins stay told apart on a screenshot.
        shift = ["Default", "LowProperty", "Property", "Normal", "High", "Effect", "Top"].index(layer) * 60
        rect = 'anchors="stretch" offsetMin="20,20" offsetMax="-20,-20"' if full else f'anchors="center" pos="0,{-shift + 120}" size="600,420"'
        path.write_text(TEMPLATE.format(cls=cls, name=name, layer=layer, tint=TINT[layer], rect=rect))
        written += 1
    print(f"{written} stand-in templates written, {len(rows) - written} kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
