"""Usage: stubdocs.py STUB_IN STUB_OUT SIP_FILE...

Writes sip's stub of the module with docstrings taken from the .sip files,
so that an editor shows what each name means. A declaration's doc is the
comment at the end of its line (// ...) or the /// block above it, which
serves every declaration down to the next blank line; a class's doc is its
%Docstring. The class Kinetext, which the module makes when it is imported,
gets a stub of its own: every value of the stub's enumerations, with the
docstring the module gives it.
"""
import re
import sys

BLOCK = re.compile(r"^%(\w+)")
CLASS = re.compile(r"^class (\w+)(?:[^/]*/[^/]*PyName=(\w+))?")
CALLED = re.compile(r"(\w+)\s*\(")
VARIABLE = re.compile(r"(\w+)\s*(?:/[^/]*/)?\s*;")
ENUM = re.compile(r"^class (\w+)\(enum\.Enum\):$")
ENUM_VALUE = re.compile(r"^    (\w+) = \.\.\.")
VALUES_DOC = re.compile(r"type\('Kinetext', \(\), \{'__doc__': '([^']*)'")


def docs_of(sip_files):
    """{(class, name): doc} from the comments of the .sip files."""
    docs = {}
    for path in sip_files:
        klass, pending, block, docstring = None, None, None, []
        for line in open(path, encoding="utf-8").read().split("\n"):
            stripped = line.strip()
            if block:
                if stripped == "%End":
                    if block == "Docstring" and klass:
                        docs[(klass, None)] = "\n".join(docstring).strip()
                    block, docstring = None, []
                elif block == "Docstring":
                    docstring.append(stripped)
                continue
            opened = BLOCK.match(stripped)
            if opened and opened.group(1) not in ("End", "Module", "Import", "Include"):
                block = opened.group(1)
                continue
            named = CLASS.match(stripped)
            if named:
                klass = named.group(2) or named.group(1)
                continue
            if not stripped:
                pending = None
                continue
            if stripped.startswith("///"):
                text = stripped[3:].strip()
                pending = text if pending is None or not pending.strip() else pending + " " + text
                continue
            if stripped.startswith("//") or klass is None:
                continue
            code, _, trailing = stripped.partition("//")
            doc = trailing.strip() or pending
            if not doc:
                continue
            for declaration in code.split(";")[:-1]:
                called = CALLED.search(declaration)
                variable = VARIABLE.search(declaration + ";")
                name = called.group(1) if called else variable.group(1) if variable else None
                if name:
                    docs.setdefault((klass, name), doc)
    return docs


def quoted(doc, indent):
    doc = doc.replace("\\", "\\\\").replace('"""', '\\"\\"\\"')
    return f'{indent}"""{doc}"""'


def with_docs(stub, docs):
    out, klass = [], None
    for line in stub.split("\n"):
        named = re.match(r"^class (\w+)", line)
        if named:
            klass = named.group(1)
            if (klass, None) in docs and line.endswith(":"):
                out += [line, quoted(docs[(klass, None)], "    "), ""]
                continue
        function = re.match(r"^(    def (\w+)\(.*\)(?: -> .*)?): \.\.\.$", line)
        attribute = re.match(r"^    (\w+)(?: = \.\.\.|:)", line)
        name = function.group(2) if function else attribute.group(1) if attribute else None
        if name == "__init__":
            name = klass
        doc = docs.get((klass, name))
        if function and doc:
            out += [function.group(1) + ":", quoted(doc, "        ")]
        elif attribute and doc:
            out += [line, quoted(doc, "    ")]
        else:
            out.append(line)
    return "\n".join(out)


def values_class(stub, sip_files):
    """The stub of the class Kinetext: each enumeration's values by name."""
    doc = next(
        found.group(1)
        for found in (VALUES_DOC.search(open(path, encoding="utf-8").read()) for path in sip_files)
        if found
    )
    lines, enumeration = ["", "", "class Kinetext:", quoted(doc, "    ")], None
    for line in stub.split("\n"):
        opened = ENUM.match(line)
        if opened:
            enumeration = opened.group(1)
            continue
        value = ENUM_VALUE.match(line) if enumeration else None
        if value:
            lines.append(f"    {value.group(1)}: typing.ClassVar[{enumeration}]")
        elif line and not line.startswith(" "):
            enumeration = None
    return "\n".join(lines) + "\n"


def main():
    stub_in, stub_out, *sip_files = sys.argv[1:]
    stub = open(stub_in, encoding="utf-8").read()
    out = with_docs(stub, docs_of(sip_files)).rstrip("\n") + "\n" + values_class(stub, sip_files)
    open(stub_out, "w", encoding="utf-8").write(out)


if __name__ == "__main__":
    main()
