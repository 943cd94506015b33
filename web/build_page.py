#!/usr/bin/python3
"""Builds the page into a folder: index.html with the window laid out as the
window's description (resources/conv.ui) lays out the desktop one (places,
sizes, captions, fonts, colours, tab order), the scripts and styles beside
it, the figures' WebAssembly, the icons, the manifest, and the service
worker with the list of files it keeps for offline use.
Usage: build_page.py FIGURES_WASM OUT_DIR"""
import hashlib
import html
import json
import shutil
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOP = HERE.parent
DESIGNED_DPI = 96
STATIC = ["window.js", "figures.js", "report.js", "calendar.js", "manifest.webmanifest"]
ICONS = {"icon.svg": "zentrel.svg", "icon-192.png": "zentrel-192.png",
         "icon-512.png": "zentrel-512.png"}


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def text_of(widget, name):
    p = prop(widget, name)
    return None if p is None else p.findtext("string")


def rect(widget):
    r = prop(widget, "geometry").find("rect")
    return [int(r.findtext(k)) for k in ("x", "y", "width", "height")]


def enabled(widget):
    p = prop(widget, "enabled")
    return p is None or p.findtext("bool") != "false"


def colour(widget, role):
    p = prop(widget, "palette")
    if p is None:
        return None
    c = p.find(f"palette/active/colorrole[@role='{role}']/brush/color")
    if c is None:
        return None
    return "#%02x%02x%02x" % tuple(int(c.findtext(k)) for k in ("red", "green", "blue"))


def font_rules(widget):
    """The CSS a widget's own font asks for: point sizes are pixels at 96 dpi."""
    f = prop(widget, "font")
    if f is None:
        return []
    f = f.find("font")
    rules = []
    if f.findtext("pointsize"):
        rules.append(f"font-size:{round(int(f.findtext('pointsize')) * DESIGNED_DPI / 72)}px")
    if f.findtext("bold") == "true":
        rules.append("font-weight:bold")
    if f.findtext("underline") == "true":
        rules.append("text-decoration:underline")
    return rules


def control_html(widget):
    """One control: a caption, a field, the button, the calendar or the link."""
    kind, name = widget.get("class"), widget.get("name")
    text = html.escape(text_of(widget, "text") or "")
    label = html.escape(text_of(widget, "accessibleName") or "")
    if kind == "QLineEdit":
        field = (f'<input id="{name}" value="0" aria-label="{label}" inputmode="decimal" '
                 f'autocomplete="off" autocapitalize="off" spellcheck="false"'
                 f'{"" if enabled(widget) else " disabled"}>')
        # A disabled field takes no pointer events: its tooltip sits on a wrapper.
        return field if enabled(widget) else f'<span class="result" id="{name}Tip">{field}</span>'
    if kind.endswith("PushButton"):
        return f'<button id="{name}" type="button">{text}</button>'
    if kind.endswith("MonthGrid"):
        return f'<table id="{name}" role="grid" tabindex="0" aria-label="{label}"></table>'
    if kind.endswith("LinkLabel"):
        address = html.escape(text_of(widget, "address"))
        return (f'<a id="{name}" href="{address}" target="_blank" rel="noopener" '
                f'tabindex="-1">{text}</a>')
    # The captions name the fields already (aria-label); the banner describes
    # the whole window (index.html).
    return f'<span id="{name}" aria-hidden="true">{text}</span>'


def layout(ui_path):
    """The window's title, its controls' markup in tab order, and the CSS that
    sizes the window and places each control."""
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")
    title = text_of(form, "windowTitle")
    _, _, width, height = rect(form)
    base_font = round(int(prop(form, "font").findtext("font/pointsize")) * DESIGNED_DPI / 72)
    widgets = form.findall("widget")
    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    ordered = sorted(widgets, key=lambda w: tab_order.index(w.get("name"))
                     if w.get("name") in tab_order else len(tab_order))
    css = [f":root{{--width:{width}px;--height:{height}px}}",
           f"#fmConverti{{width:{width}px;height:{height}px;font-size:{base_font}px}}"]
    for w in widgets:
        x, y, w_, h = rect(w)
        rules = [f"left:{x}px", f"top:{y}px"]
        if w.get("class") not in ("QLabel", "zentrel::LinkLabel"):  # a caption takes its text's size
            rules += [f"width:{w_}px", f"height:{h}px"]
        rules += font_rules(w)
        for role, css_name in (("WindowText", "color"), ("Window", "background-color")):
            if colour(w, role):
                rules.append(f"{css_name}:{colour(w, role)}")
        target = f"#fmConverti #{w.get('name')}{'' if enabled(w) else 'Tip'}"
        css.append(f"{target}{{{';'.join(rules)}}}")
    controls = "\n".join(control_html(w) for w in ordered)
    return title, controls, "\n".join(css)


def main():
    wasm, out = Path(sys.argv[1]), Path(sys.argv[2])
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    title, controls, layout_css = layout(TOP / "resources" / "conv.ui")
    page = (HERE / "index.html").read_text()
    page = (page.replace("{{title}}", html.escape(title))
            .replace("{{style}}", (HERE / "style.css").read_text().strip() + "\n" + layout_css)
            .replace("{{controls}}", controls))
    (out / "index.html").write_text(page)
    for name in STATIC:
        shutil.copy(HERE / name, out / name)
    for name, source in ICONS.items():
        shutil.copy(TOP / "resources" / "icons" / source, out / name)
    shutil.copy(wasm, out / "figures.wasm")

    # The service worker keeps every file; its cache is named after their
    # contents, so a new build replaces the old cache whole.
    files = sorted(p.name for p in out.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (HERE / "sw.js").read_text()
    worker = (worker.replace("{{version}}", "zentrel-" + digest.hexdigest()[:12])
              .replace("{{files}}", json.dumps(["./"] + files)))
    (out / "sw.js").write_text(worker)


main()
