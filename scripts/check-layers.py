#!/usr/bin/env python3
"""Fails when the folders of src/ include each other in a cycle, or when a
window connects a handler (a lambda) outside Program::connect (the failure boundary).
Prints the include edges between folders, bottom to top."""
import pathlib
import re
import sys

src = pathlib.Path(__file__).resolve().parent.parent / "src"
headers = {}
for h in src.rglob("*.h"):
    headers.setdefault(h.name, []).append(h)

def folder(path):
    return path.relative_to(src).parts[0]

edges = {}
problems = []
for f in sorted(src.rglob("*")):
    if f.suffix not in (".h", ".cpp") or len(f.relative_to(src).parts) < 2:
        continue
    text = f.read_text(encoding="utf-8")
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
    if folder(f) in ("windows", "app") and not f.name.startswith("program."):
        for m in re.finditer(r'(?<![\w:])(?:QObject::)?connect\(', text):
            # Slot to slot (deleteLater) runs none of the program's code.
            if "[" not in text[m.end():text.find(";", m.end())]:
                continue
            line = text.count("\n", 0, m.start()) + 1
            problems.append(f"{f.relative_to(src)}:{line}: connect a handler with Program::connect")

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
