#!/usr/bin/env python3
"""Holds the documents to the program, on the files the Debian package
installs: every key in the README's key tables is in rangorde(1); cwrank
--help, cwrank(1) and the README's option table name the same options, and
rangorde --help and rangorde(1) do; every
README example of cwrank prints what the README shows, and every example in
cwrank(1) what the manual page shows; and the version in
project(), the changelog, AppStream, both --version outputs, the manual pages
and the README's install line agree.

Usage: documents_test.py BUILD_DIRECTORY SOURCE_DIRECTORY"""

import difflib
import gzip
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import docparse

failures = []


def fail(sentence):
    failures.append(sentence)
    print("FAIL: " + sentence)


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, timeout=60, **options).stdout


def without_display():
    """rangorde answers --help and --version before Qt looks for a display."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
        environment.pop(variable, None)
    return environment


def unpack(build, scratch):
    """The package cpack builds from the build tree, unpacked; its path and root."""
    out = scratch / "out"
    made = subprocess.run(["cpack", "--config", str(build / "CPackConfig.cmake"), "-B", str(out)],
                          capture_output=True, text=True)
    debs = sorted(out.glob("rangorde_*_amd64.deb"))
    if made.returncode != 0 or not debs:
        sys.exit("cpack made no package:\n" + made.stdout + made.stderr)
    root = scratch / "root"
    subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(root)], check=True)
    return debs[0], root


def plain(name):
    """A README heading or a manual's section name as the two are matched: "The tree window", "TREE WINDOW"."""
    return re.sub(r"^the\s+", "", name.strip().lower())


def check_keys(readme, manual):
    """Each key table of the README belongs to the section of rangorde(1) with
    its heading (Keyboard, The tree window) and each key in it is a term there."""
    tables = docparse.tables_headed(readme, "key")
    if not tables:
        fail("the README has no table of keys (a table whose first column is headed 'key').")
    sections = {plain(name): name for name in manual}
    for section, table in tables:
        name = sections.get(plain(section.heading))
        if name is None:
            fail(f"rangorde(1) has no section for the keys the README lists under '{section.heading}' "
                 f"(one named {plain(section.heading).upper()!r}).")
            continue
        defined = {key for term in manual[name] for key in docparse.listed(term)}
        for row in table[1:]:
            for key in docparse.listed(row[0]):
                if key not in defined:
                    fail(f"the README's '{section.heading}' table has the key {key!r}, which rangorde(1)'s "
                         f"{name} section does not list.")


def names(forms):
    """Option names from forms such as "--range A..B" or "-h, --help"."""
    return {form.split()[0] for text in forms for form in docparse.listed(text) if form.split()}


def check_options(program, help_text, documents):
    """The options program --help lists are those each of the documents (a
    name for it and the forms it gives) describes."""
    helped = names(m.group(1) for m in re.finditer(r"^  (-\S.*?)(?:\s{2,}|$)", help_text, re.M))
    if not helped:
        fail(f"{program} --help lists no option.")
    for document, forms in documents.items():
        found = names(forms)
        if not found:
            fail(f"{document} names no option.")
        for option in sorted(helped - found):
            fail(f"{program} --help lists {option}, which {document} does not describe.")
        for option in sorted(found - helped):
            fail(f"{document} describes {option}, which {program} --help does not list.")


def check_examples(readme, bin_directory, scratch):
    """Each example runs in order in one folder, as in one shell, with the
    package's cwrank first on the PATH; what it writes to standard output and
    standard error, as they meet on a terminal, is what the README shows."""
    found = docparse.examples(readme)
    if not found:
        fail("the README has no example that starts with '$ cwrank'.")
    folder = scratch / "examples"
    folder.mkdir()
    env = dict(os.environ, PATH=f"{bin_directory}:{os.environ['PATH']}", LC_ALL="C.UTF-8")
    for example in found:
        printed = subprocess.run(["bash", "-c", example.command], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=60).stdout
        if printed.splitlines() != example.shown:
            diff = "\n".join(difflib.unified_diff(example.shown, printed.splitlines(), "the README", "cwrank",
                                                  lineterm=""))
            command = re.sub(r"\s+#.*$", "", example.command)
            fail(f"the README's example '$ {command}' shows other output than cwrank prints:\n{diff}")


def check_manual_examples(roff, bin_directory, scratch):
    """Each example of cwrank(1) that reads and writes no file prints, on
    standard output, what the manual page shows under it."""
    found = [e for e in docparse.manual_examples(roff) if not re.search(r"[<>]", e.command)]
    if not found:
        fail("cwrank(1) has no example to run.")
    env = dict(os.environ, PATH=f"{bin_directory}:{os.environ['PATH']}", LC_ALL="C.UTF-8")
    for example in found:
        printed = subprocess.run(["bash", "-c", example.command], cwd=scratch, env=env, stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, timeout=60).stdout
        if printed.splitlines() != example.shown:
            diff = "\n".join(difflib.unified_diff(example.shown, printed.splitlines(), "cwrank(1)", "cwrank",
                                                  lineterm=""))
            fail(f"cwrank(1)'s example '$ {example.command}' shows other output than cwrank prints:\n{diff}")


def check_versions(source, deb, root):
    project = re.search(r"project\(\s*rangorde\s+VERSION\s+(\S+)", (source / "CMakeLists.txt").read_text())
    if not project:
        fail("CMakeLists.txt has no project(rangorde VERSION ...).")
        return
    version = project.group(1)
    changelog = docparse.changelog_entries(gzip.decompress(
        (root / "usr/share/doc/rangorde/changelog.gz").read_bytes()).decode())
    releases = docparse.appstream_releases((root / "usr/share/metainfo/nl.rangorde.Rangorde.metainfo.xml").read_text())
    manuals = {page: gzip.decompress((root / f"usr/share/man/man1/{page}.gz").read_bytes()).decode()
               for page in ("rangorde.1", "cwrank.1")}
    readme_debs = re.findall(r"rangorde_(\S+?)_amd64\.deb", (source / "README.md").read_text())
    said = {
        "the top entry of the changelog": changelog[0][0] if changelog else None,
        "the newest AppStream release": max((v for v, _ in releases), key=docparse.version_key, default=None),
        **{f"{program} --version": run([root / "usr/bin" / program, "--version"], env=without_display())
           .removeprefix(program + " ").strip() for program in ("rangorde", "cwrank")},
        "the package's control data": run(["dpkg-deb", "-f", deb, "Version"]).strip(),
        **{f"the title line of {page}": docparse.manual_version(text) for page, text in manuals.items()},
        **{f"the README's install command ({i + 1} of {len(readme_debs)})": v for i, v in enumerate(readme_debs)},
    }
    for document, stated in said.items():
        if stated != version:
            fail(f"{document} says {stated!r}, but project() in CMakeLists.txt says {version!r}.")
    if releases and releases[0][0] != said["the newest AppStream release"]:
        newest = said["the newest AppStream release"]
        fail(f"the AppStream release {releases[0][0]} stands first, above the newer {newest}.")
    # The changelog and AppStream tell the same history: each release in both, on the same day.
    dated = dict(releases)
    for entry, day in changelog:
        if entry not in dated:
            fail(f"the changelog has an entry for {entry}, which AppStream's <releases> lacks.")
        elif dated[entry] != day:
            fail(f"the changelog dates {entry} {day}, AppStream {dated[entry]}.")
    for entry in sorted(set(dated) - {v for v, _ in changelog}):
        fail(f"AppStream has a release {entry}, which the changelog lacks.")


def main():
    build, source = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    readme = docparse.markdown_sections((source / "README.md").read_text())
    with tempfile.TemporaryDirectory() as directory:
        scratch = Path(directory)
        deb, root = unpack(build, scratch)
        manual = {page: docparse.manual_sections(gzip.decompress(
            (root / f"usr/share/man/man1/{page}.1.gz").read_bytes()).decode()) for page in ("rangorde", "cwrank")}
        check_keys(readme, manual["rangorde"])
        check_options("cwrank", run([root / "usr/bin/cwrank", "--help"]), {
            "cwrank(1)'s OPTIONS section": manual["cwrank"].get("OPTIONS", []),
            "the README's option table": [row[0] for _, t in docparse.tables_headed(readme, "option") for row in t[1:]],
        })
        check_options("rangorde", run([root / "usr/bin/rangorde", "--help"], env=without_display()), {
            "rangorde(1)'s OPTIONS section": manual["rangorde"].get("OPTIONS", []),
        })
        check_examples(readme, root / "usr/bin", scratch)
        check_manual_examples(gzip.decompress((root / "usr/share/man/man1/cwrank.1.gz").read_bytes()).decode(),
                              root / "usr/bin", scratch)
        check_versions(source, deb, root)
    print(f"places where the documents disagree with the program: {len(failures)}" if failures
          else "the documents agree with the program")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
