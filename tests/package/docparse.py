"""Reads what the documents say: the README's sections, tables and examples,
a manual page's sections and the terms its lists define, the changelog's
entries and the AppStream releases. Only reading; documents_test.py compares."""

import email.utils
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field


@dataclass
class Section:
    heading: str
    tables: list = field(default_factory=list)  # each a list of rows, a row a list of cells; the header first
    blocks: list = field(default_factory=list)  # each fenced code block as a list of lines


def cells(line):
    """A table row's cells; a | inside backquotes belongs to its cell."""
    parts, cell, quoted = [], "", False
    for c in line.strip().strip("|"):
        if c == "`":
            quoted = not quoted
        if c == "|" and not quoted:
            parts.append(cell.strip())
            cell = ""
        else:
            cell += c
    return parts + [cell.strip()]


def markdown_sections(text):
    sections = [Section("")]
    table, block = None, None
    for line in text.splitlines():
        if block is not None:
            if line.startswith("```"):
                sections[-1].blocks.append(block)
                block = None
            else:
                block.append(line)
            continue
        if line.startswith("```"):
            block = []
        elif line.startswith("#"):
            sections.append(Section(line.lstrip("#").strip()))
        if line.startswith("|"):
            if table is None:
                table = []
                sections[-1].tables.append(table)
            if not re.fullmatch(r"\|?\s*:?-+:?\s*(\|\s*:?-+:?\s*)*\|?\s*", line):
                table.append(cells(line))
        else:
            table = None
    return sections


def tables_headed(sections, word):
    """(section, table) for every table whose first column is headed word."""
    return [(s, t) for s in sections for t in s.tables if t and t[0][0].lower().startswith(word)]


def listed(cell):
    """The names a table cell lists, as "`-h`, `--help`" or "Tab, Shift+Tab"."""
    quoted = re.findall(r"`([^`]*)`", cell)
    return [name.strip() for name in (quoted or cell.split(",")) if name.strip()]


@dataclass
class Example:
    command: str
    shown: list  # the lines the README shows under it, comments taken out


def examples(sections, prompt="$ cwrank"):
    """The examples in code blocks: a line starting with prompt, then what it
    prints up to the next $ line or the block's end. After a # is a comment; a
    line that is only a comment stands for an empty line."""
    found = []
    for section in sections:
        for block in section.blocks:
            current = None
            for line in block:
                if line.startswith("$ "):
                    current = Example(line[2:], []) if line == prompt or line.startswith(prompt + " ") else None
                    if current:
                        found.append(current)
                elif current:
                    current.shown.append("" if line.lstrip().startswith("#") else re.sub(r"\s+#.*$", "", line))
    return found


def roff_text(line):
    """A roff line as it reads: font macros' words joined, escapes resolved."""
    macro = re.match(r"\.(B|I|R|BR|RB|BI|IB|IR|RI)\s+(.*)", line)
    if macro:
        words = re.findall(r'"([^"]*)"|(\S+)', macro.group(2))
        line = "".join(quoted or plain for quoted, plain in words)
    line = re.sub(r"\\f[BIRP]|\\f\[[A-Z]*\]|\\\^|\\&|\\%", "", line)
    return line.replace("\\-", "-").replace("\\(mu", "\u00d7").replace("\\e", "\\")


def manual_sections(roff):
    """A manual page's sections by name, each with the terms its .TP lists
    define, as they read ("Tab, Shift+Tab")."""
    sections, name, lines = {}, None, iter(roff.splitlines())
    for line in lines:
        if line.startswith(".SH"):
            name = line[3:].strip().strip('"')
            sections[name] = []
        elif line.startswith(".TP") and name is not None:
            term = next(lines, "")
            while term.startswith('.\\"'):
                term = next(lines, "")
            sections[name].append(roff_text(term))
    return sections


def manual_examples(roff, prompt="$ cwrank"):
    """The examples of a manual page's EXAMPLES section: a line that reads as
    prompt and a command, then what it prints up to the next such line or the
    end of the no-fill block."""
    found, current, inside = [], None, False
    section = re.search(r"^\.SH EXAMPLES\n(.*?)(?=^\.SH|\Z)", roff, re.M | re.S)
    for line in (section.group(1) if section else "").splitlines():
        if line in (".nf", ".fi"):
            inside, current = line == ".nf", None
            continue
        text = roff_text(line)
        if inside and (text == prompt or text.startswith(prompt + " ")):
            current = Example(text[2:], [])
            found.append(current)
        elif current and not line.startswith("."):
            current.shown.append(text)
    return found


def manual_version(roff):
    """The version in the .TH line's source field, as in "rangorde 1.1.0"."""
    title = next((line for line in roff.splitlines() if line.startswith(".TH")), "")
    fields = [quoted or plain for quoted, plain in re.findall(r'"([^"]*)"|(\S+)', title)]
    return fields[4].split()[-1] if len(fields) > 4 and fields[4].split() else None


def changelog_entries(text):
    """(version, date as YYYY-MM-DD) for each entry, newest first."""
    versions = re.findall(r"^\S+ \(([^)]+)\)", text, re.M)
    signed = re.findall(r"^ -- .*?  (.+)$", text, re.M)
    dates = [email.utils.parsedate_to_datetime(d).date().isoformat() for d in signed]
    return list(zip(versions, dates))


def appstream_releases(xml):
    """(version, date) of each <release>, in the file's order."""
    root = ElementTree.fromstring(xml)
    return [(r.get("version"), r.get("date")) for r in root.iter("release")]


def version_key(version):
    return tuple(int(part) for part in re.findall(r"\d+", version))
