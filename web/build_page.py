#!/usr/bin/python3
"""Builds the page into a folder: index.html with the window laid out as the
window's description (resources/conv.ui) lays out the desktop one (places,
sizes, captions, fonts, colours, tab order), its style (the system's dark
colours last), the scripts beside it, the figures' WebAssembly, the icons,
the manifest, and the service worker with the list of files it keeps for
offline use. Which handler each
change or click calls comes from the description's connections. The page's
style and its first script (start.js) are written into it, so that its
first screen needs nothing but the document, and its
Content-Security-Policy admits each by its hash.
Usage: build_page.py FIGURES_WASM OUT_DIR"""
import base64
import hashlib
import html
import json
import re
import shutil
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOP = HERE.parent
sys.path.insert(0, str(TOP / "resources"))
from window_description import pixels, prop, rect, text_of  # noqa: E402  the description's one reader
# How the page's files name the others: a script or link in the page, a
# module's import, a worker's or the module's URL, the service worker's
# registration, an icon of the manifest.
REFERENCES = {
    ".html": re.compile(r'(?:src|href)="([\w.-]+)"'),
    ".js": re.compile(r"""(?:\bfrom |\bimport |new URL\(|register\()'(?:\./)?([\w.-]+)'"""),
    ".webmanifest": re.compile(r'"src": "([\w.-]+)"'),
}
LEGIBLE_PX = 16  # below this, a phone zooms into a field that takes the focus
INLINE_SCRIPT = "start.js"  # written into the page, and so no file of its own
BANNER = "Label8"  # the instruction, read with the first focus
ICONS = {"icon.svg": "zentrel.svg", "icon-192.png": "zentrel-192.png",
         "icon-512.png": "zentrel-512.png"}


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
        rules.append(f"font-size:{pixels(int(f.findtext('pointsize')))}px")
    if f.findtext("bold") == "true":
        rules.append("font-weight:bold")
    if f.findtext("underline") == "true":
        rules.append("text-decoration:underline")
    return rules


def control_html(widget, slots, tab_stop, described_by=None):
    """One control: a caption, a field, the button, the calendar or the link.
    data-tab marks a stop of the tab order; data-change and data-click name
    the handler that a change of its text or a click calls; described_by, the
    control that describes it."""
    kind, name = widget.get("class"), widget.get("name")
    text = html.escape(text_of(widget, "text") or "")
    label = html.escape(text_of(widget, "accessibleName") or "")
    wiring = "".join(f' data-{event}="{slot}"' for event, slot in slots.get(name, {}).items())
    wiring += " data-tab" if tab_stop else ""
    description = f' aria-describedby="{described_by}"' if described_by else ""
    if kind == "QLineEdit":
        field = (f'<input id="{name}" value="0" aria-label="{label}"{description} inputmode="decimal" '
                 f'autocomplete="off" autocapitalize="off" spellcheck="false"{wiring}'
                 f'{"" if enabled(widget) else " disabled"}>')
        # A disabled field takes no pointer events: its tooltip sits on a wrapper.
        return field if enabled(widget) else f'<span class="result" id="{name}Tip">{field}</span>'
    if kind.endswith("PushButton"):
        return f'<button id="{name}" type="button"{wiring}>{text}</button>'
    if kind.endswith("MonthGrid"):
        # Its frame as it will be: a header row and six rows of days, each
        # cell named by its row and column for start.js to fill in.
        head = "<tr>" + '<th scope="col"></th>' * 7 + "</tr>"
        days = "".join("<tr>" + "".join(f'<td id="{name}-{row}-{column}"></td>' for column in range(7))
                       + "</tr>" for row in range(1, 7))
        return (f'<table id="{name}" role="grid" tabindex="0" aria-label="{label}"{wiring}>'
                f"<thead>{head}</thead><tbody>{days}</tbody></table>")
    if kind.endswith("LinkLabel"):
        address = html.escape(text_of(widget, "address"))
        return (f'<a id="{name}" href="{address}" target="_blank" rel="noopener" '
                f'tabindex="-1"{wiring}>{text}</a>')
    # The captions name the fields already (aria-label); the banner describes
    # the whole window (index.html).
    return f'<span id="{name}" aria-hidden="true">{text}</span>'


def slots_of(root):
    """For each control, the handler its text's change or its click calls."""
    events = {"textChanged(QString)": "change", "clicked()": "click"}
    slots = {}
    for c in root.findall("connections/connection"):
        event = events[c.findtext("signal")]
        slots.setdefault(c.findtext("sender"), {})[event] = c.findtext("slot").removesuffix("()")
    return slots


def reading_order(widgets, tab_order):
    """The controls as the page holds them: the tab stops in tab order, and
    each of the others (results, captions, the link) before the first stop
    that stands wholly below it, so that a screen reader reads it where it
    sits on screen."""
    ordered = sorted((w for w in widgets if w.get("name") in tab_order),
                     key=lambda w: tab_order.index(w.get("name")))
    stops = list(ordered)
    for w in sorted((w for w in widgets if w.get("name") not in tab_order),
                    key=lambda w: (rect(w)[1], rect(w)[0])):
        _, y, _, height = rect(w)
        below = next((s for s in stops if rect(s)[1] >= y + height), None)
        ordered.insert(ordered.index(below) if below is not None else len(ordered), w)
    return ordered


def layout(ui_path):
    """The window's title, its controls' markup in reading order, the CSS of
    their looks in either layout, and each layout as (media, CSS): as
    designed where a mouse points and the screen is wide enough for the
    designed font to be legible; otherwise (touch, a narrow screen) each
    control takes its place in touch.css's grid by its name."""
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")
    title = text_of(form, "windowTitle")
    _, _, width, height = rect(form)
    base_font = pixels(int(prop(form, "font").findtext("font/pointsize")))
    widgets = form.findall("widget")
    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    ordered = reading_order(widgets, tab_order)
    designed = [f"#frame{{width:{width}px}}",
                f"#fmConverti{{width:{width}px;height:{height}px;font-size:{base_font}px}}"]
    both, touch = [], []
    # Later controls are drawn over earlier ones, as on the desktop.
    for depth, w in enumerate(widgets, start=1):
        x, y, w_, h = rect(w)
        rules = [f"left:{x}px", f"top:{y}px", f"z-index:{depth}"]
        if w.get("class") not in ("QLabel", "zentrel::LinkLabel"):  # a caption takes its text's size
            rules += [f"width:{w_}px", f"height:{h}px"]
        looks = font_rules(w)
        rules += [r for r in looks if r.startswith("font-size")]
        looks = [r for r in looks if not r.startswith("font-size")]
        for role, css_name in (("WindowText", "color"), ("Window", "background-color")):
            if colour(w, role):
                looks.append(f"{css_name}:{colour(w, role)}")
        target = f"#fmConverti #{w.get('name')}{'' if enabled(w) else 'Tip'}"
        designed.append(f"{target}{{{';'.join(rules)}}}")
        if looks:
            both.append(f"{target}{{{';'.join(looks)}}}")
        touch.append(f"{target}{{grid-area:{w.get('name')}}}")
    legible = width * LEGIBLE_PX / base_font
    # Each layout in a style of its own, under a media query that is exactly
    # the other's complement (no width between), for start.js to switch to
    # the one for touch where the designed window's text does not fit it.
    wide = f"(min-width:{legible:.2f}px)"
    layouts = {
        "designed": (f"(pointer:fine) and {wide},(pointer:none) and {wide}",
                     "\n".join([*designed, (HERE / "designed.css").read_text()])),
        "touch": (f"(pointer:coarse),not all and {wide}",
                  "\n".join([*touch, (HERE / "touch.css").read_text()])),
    }
    slots = slots_of(root)
    # The banner's instruction describes the first focus, from the markup on:
    # set by a script, it could reach a screen reader as a change after the
    # focus, heard a second time. start.js takes it off when the focus leaves.
    controls = "\n".join(control_html(w, slots, w.get("name") in tab_order,
                                       BANNER if w.get("name") == tab_order[0] else None)
                          for w in ordered)
    return title, controls, "\n".join(both), layouts


def page_files():
    """Every file the page needs beside index.html, found as the page's own
    files name one another, so that none is left out of the build or of the
    offline copy: each kept in web/, or made by the build (the WebAssembly,
    the icons, the service worker). A name found nowhere stops the build."""
    made = {"figures.wasm", "sw.js", *ICONS}
    found, todo = set(), ["index.html", INLINE_SCRIPT]
    while todo:
        name = todo.pop()
        source = HERE / name
        if name in made or source.suffix not in REFERENCES:
            continue
        for named in REFERENCES[source.suffix].findall(source.read_text()):
            if named not in found:
                if named not in made and not (HERE / named).is_file():
                    sys.exit(f"build_page.py: {name} names {named}, which is not in web/")
                found.add(named)
                todo.append(named)
    return sorted(found - made), sorted(found & made)


def compact(text):
    """Our own style or script as it goes into the page, which it must reach
    in as few bytes as it can: without its comments (CSS's, or a script's
    whole-line ones), indentation and blank lines. None of them holds a
    string that a comment's or a line's start could be mistaken in."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    lines = (line.strip() for line in text.splitlines())
    return "\n".join(line for line in lines if line and not line.startswith("//"))


def source_hash(inline):
    """The Content-Security-Policy source that admits exactly this inline
    style or script."""
    return "'sha256-" + base64.b64encode(hashlib.sha256(inline.encode()).digest()).decode() + "'"


def main():
    wasm, out = Path(sys.argv[1]), Path(sys.argv[2])
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    kept, made = page_files()
    title, controls, looks, layouts = layout(TOP / "resources" / "conv.ui")
    # The look either layout shares, each layout, then the dark and the
    # contrasted colours last: they hold in either layout.
    styles = [("", compact("\n".join([(HERE / "style.css").read_text(), looks]))),
              *((f' id="{name}" media="{media}"', compact(css)) for name, (media, css) in layouts.items()),
              ("", compact("\n".join([(HERE / "dark.css").read_text(), (HERE / "contrast.css").read_text()])))]
    start = compact((HERE / INLINE_SCRIPT).read_text())
    page = (HERE / "index.html").read_text()
    page = (page.replace("{{title}}", html.escape(title))
            .replace("{{style-hash}}", " ".join(source_hash(css) for _, css in styles))
            .replace("{{styles}}", "\n".join(f"<style{attributes}>{css}</style>" for attributes, css in styles))
            .replace("{{start-hash}}", source_hash(start))
            .replace("{{start}}", start)
            .replace("{{controls}}", controls))
    (out / "index.html").write_text(page)
    for name in kept:
        shutil.copy(HERE / name, out / name)
    for name, source in ICONS.items():
        shutil.copy(TOP / "resources" / "icons" / source, out / name)
    shutil.copy(wasm, out / "figures.wasm")
    missing = set(made) - {p.name for p in out.iterdir()} - {"sw.js"}
    if missing:
        sys.exit(f"build_page.py: the page names {', '.join(sorted(missing))}, which the build did not make")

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


if __name__ == "__main__":
    main()
