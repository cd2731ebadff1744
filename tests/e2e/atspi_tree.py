#!/usr/bin/python3
"""What a screen reader finds in the running Orbelune, through at-spi.

  atspi_tree.py STAGE LANG [EXPECTED...]
      Prints the program's tree (role, name, description, "(hidden)" when
      not showing) and checks it: every window a frame, window, dialog or
      alert, named and described; every control shown named, and described
      unless it is a label; nothing of the hidden list or the unused name
      prompt; each EXPECTED text among the names and descriptions. Exits 1
      with the reasons when a check fails, 2 when the program is not found.
"""
import sys

import pyatspi

WINDOWS = {"frame", "window", "dialog", "alert"}
# Controls a screen reader reads out: each needs a name, and what it does.
# A box drawn around others (the splash's frame) is no control.
CONTROLS = {"push button", "text", "menu item", "scroll bar", "tool bar", "menu bar",
            "progress bar", "combo box", "list"}
NEVER = {"Lignes du texte", "Lines of the text", "Nom Prénom SVP"}


def walk(node, depth, lines, nodes):
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    role = node.getRoleName()
    lines.append('%s%s "%s" [%s]%s' % ("  " * depth, role, node.name, node.description,
                                       "" if showing else " (hidden)"))
    nodes.append((role, node.name, node.description, showing, depth))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, lines, nodes)


def main(argv):
    stage, expected = argv[1], argv[3:]
    app = None
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "Orbelune":
            app = candidate
    if app is None:
        print("no Orbelune on the accessibility bus")
        return 2
    lines, nodes = [], []
    walk(app, 0, lines, nodes)
    print("\n".join(lines))
    faults = []
    for role, name, description, showing, depth in nodes:
        if depth == 1:
            if role not in WINDOWS:
                faults.append(f'window "{name}" reads as a {role}')
            if not name or not description:
                faults.append(f'window {role} "{name}" has no name or description')
        elif showing and role in CONTROLS and (not name or not description):
            faults.append(f'{role} "{name}" has no name or description')
        elif showing and role == "label" and not name:
            faults.append("a label shown has no name")
        for text in (name, description):
            if text in NEVER:
                faults.append(f'"{text}" is exposed ({role})')
    texts = {n[1] for n in nodes} | {n[2] for n in nodes}
    for text in expected:
        if text not in texts:
            faults.append(f'no "{text}" read out')
    for fault in faults:
        print(f"FAULT ({stage}): {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
