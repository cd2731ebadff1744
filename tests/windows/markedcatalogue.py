#!/usr/bin/env python3
"""Writes a catalogue whose every translation is its source between marks:
a text shown without them went round the catalogues.

  markedcatalogue.py SOURCE.ts OUT.ts
"""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.getroot().iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    # A setting, not a text: kept as the catalogue has it.
    translation.text = translation.text if source == "SYSTEM_WORDS" else f"\u27e6{source}\u27e7"
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
