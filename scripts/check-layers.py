#!/usr/bin/env python3
"""Fails when the folders of src/ include each other in a cycle (the windows'
subfolders count as folders of their own), when a window includes another
window (form/ aside), or when a window's handler can
fail outside the failure boundary: a lambda or a member function connected
other than through the program's connect, or an event override that calls a
handler (Control_Event) or Errors::fail outside the program's run.
Prints the include edges between folders."""
import pathlib
import re
import sys

src = pathlib.Path(__file__).resolve().parent.parent / "src"
headers = {}
for h in src.rglob("*.h"):
    headers.setdefault(h.name, []).append(h)

def folder(path):
    parts = path.relative_to(src).parts
    # windows/ holds one folder per window above form/; its own files (the
    # registry) sit above them all.
    if parts[0] == "windows" and len(parts) > 2:
        return "windows/" + parts[1]
    return parts[0]

# Qt's own slots run none of the program's code.
QT_SLOTS = {"deleteLater", "quit", "close", "hide", "show", "update", "stop", "start",
            "accept", "reject", "exit", "raise", "activateWindow", "setFocus"}
EVENT_OVERRIDE = re.compile(r'^\w[\w:<>\s\*&]*?\b(\w+)::(\w*[eE]vent\w*)\s*\([^;{]*\)\s*(?:const\s*)?\{',
                            re.M)
INLINE_OVERRIDE = re.compile(r'\b(\w*[eE]vent\w*)\s*\([^;{]*\)\s*override\s*\{')
HANDLER_CALL = re.compile(r'\b(?:[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*_[A-Za-z]\w*|Errors::fail)\s*\(')

def body_at(text, open_brace):
    depth = 0
    for i in range(open_brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[open_brace:i + 1]
    return text[open_brace:]

# The program object as the windows and the start-up reach it.
PROGRAM = r'(?:program\(\)|m_program|program)\s*(?:\.|->)\s*'

def outside_run(body):
    """The body with every program.run(...) call taken out."""
    out, i = [], 0
    for m in re.finditer(PROGRAM + r'run\s*\(', body):
        if m.start() < i:
            continue
        out.append(body[i:m.start()])
        depth, j = 0, m.end() - 1
        while j < len(body):
            if body[j] == "(":
                depth += 1
            elif body[j] == ")":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        i = j + 1
    out.append(body[i:])
    return "".join(out)

edges = {}
problems = []
for f in sorted(src.rglob("*")):
    if f.suffix not in (".h", ".cpp") or len(f.relative_to(src).parts) < 2:
        continue
    text = f.read_text(encoding="utf-8")
    rel = f.relative_to(src)
    for name in re.findall(r'#include "([^"]+)"', text):
        target = f.parent / name
        if not target.exists():
            # Bare names resolve through the include roots of the libraries.
            found = [h for h in headers.get(pathlib.Path(name).name, [])
                     if str(h).endswith(name)]
            if not found:
                continue  # generated (version.h) or a .moc
            target = found[0]
        a, b = folder(f), folder(target)
        if a != b:
            edges.setdefault(a, set()).add(b)
            # Windows load one another through the program, by name.
            if a.startswith("windows/") and b.startswith("windows/") and b != "windows/form":
                line = text.count("\n", 0, text.find(f'#include "{name}"')) + 1
                problems.append(f"{rel}:{line}: a window includes another window ({name})")
    if rel.parts[0] not in ("windows", "app") or f.name.startswith("program."):
        continue
    for m in re.finditer(r'(?<![\w:])(?:QObject::)?connect\(', text):
        if re.search(PROGRAM + r'$', text[max(0, m.start() - 40):m.start()]):
            continue
        call = text[m.end():text.find(";", m.end())]
        line = text.count("\n", 0, m.start()) + 1
        slot = re.search(r'&\w+::(\w+)\s*\)?\s*$', call.strip())
        if "[" in call:
            problems.append(f"{rel}:{line}: connect a handler with the program's connect")
        elif call.count(",") >= 3 and slot and slot.group(1) not in QT_SLOTS:
            problems.append(f"{rel}:{line}: connect the member function {slot.group(1)} "
                            "with the program's connect")
    for pattern in (EVENT_OVERRIDE, INLINE_OVERRIDE):
        for m in pattern.finditer(text):
            body = body_at(text, m.end() - 1)
            call = HANDLER_CALL.search(outside_run(body))
            if call:
                line = text.count("\n", 0, m.start()) + 1
                problems.append(f"{rel}:{line}: {m.group(m.lastindex)} calls "
                                f"{call.group(0).rstrip('( ')} outside the program's run")

# Depth-first search for a cycle.
state = {}
def visit(node, path):
    state[node] = "open"
    for nxt in sorted(edges.get(node, ())):
        if state.get(nxt) == "open":
            problems.append("include cycle: " + " -> ".join(path + [node, nxt]))
        elif nxt not in state:
            visit(nxt, path + [node])
    state[node] = "done"
for node in sorted(edges):
    if node not in state:
        visit(node, [])

for a in sorted(edges):
    print(f"{a} -> {', '.join(sorted(edges[a]))}")
for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
