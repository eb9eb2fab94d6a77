#!/usr/bin/env python3
"""Checks that every class lives in files named after it.

A reader who looks for class Foo opens Foo.h and Foo.cpp; tools that index definitions by file find
it there. So:

  - every out-of-line definition of a member, Foo::member (constructors, destructors and operators
    included, static data members too), sits in a file whose base name is Foo;
  - a class or struct that has member functions (declared or defined in it) is defined in Foo.h or
    Foo.cpp. A plain aggregate without member functions may sit anywhere; one whose only members
    are the compiler's (= default) is still plain.

A nested class belongs to the file of its outermost class. A test's own classes (its fixture, the
fakes only it uses) may stay in its *Test.cpp file, and a fixture FooTest that several tests share
in FooTestSupport.h and .cpp.

    scripts/class-files-check.py [--root DIR] [FOLDER...]

FOLDER defaults to src and tests, relative to DIR (default: the source tree). Prints each finding
as `file:line: what defined in a file named after another` and exits 1 when there is one, 2 when a
file cannot be followed.

The parse is a light one: comments, strings and preprocessor lines are blanked, braces are followed
to tell namespaces from classes from function bodies, and only what stands at namespace or class
scope is looked at, so a qualified call inside a body (QString::number(...)) is never taken for a
definition.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")
CLASS_KEYS = {"class", "struct", "union"}
ACCESS_WORDS = {"public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"}
# Namespaces that a file may qualify a name with without opening them.
OUTSIDE_NAMESPACES = {"std", "Qt", "QTest", "testing", "benchmark"}
NOT_FUNCTION_NAMES = {
    "void", "bool", "char", "int", "long", "short", "unsigned", "signed", "float", "double", "auto",
    "decltype", "sizeof", "alignof", "alignas", "noexcept", "static_assert", "throw", "return",
    "operator", "requires",
}
AFTER_PARAMETERS = {"const", "volatile", "noexcept", "override", "final", "&", "&&", "throw", "mutable"}

TOKEN = re.compile(
    r"[A-Za-z_]\w*|\d[\w.']*|::|->\*?|\.\.\.|<<=|>>=|<=>|[-+*/%^&|<>!=]=|&&|\|\||\+\+|--|<<|>>|\S"
)
MACRO_NAME = re.compile(r"^(Q_[A-Z_]+|[A-Z][A-Z0-9]*_[A-Z0-9_]*)$")


class ParseError(Exception):
    def __init__(self, line, what):
        super().__init__(what)
        self.line = line


def blank(text, keep_else_branches):
    """Comments, string and character literals become blanks (line breaks stay, so that lines
    keep their numbers), strings "" ; preprocessor lines go, and so, unless asked to keep them, do
    the #else and #elif branches of a conditional (two branches may each open a brace)."""
    out = []
    i = 0
    n = len(text)
    at_line_start = True
    skipping = []  # per open #if: whether its current branch is left out
    while i < n:
        c = text[i]
        if at_line_start:
            j = i
            while j < n and text[j] in " \t":
                j += 1
            if j < n and text[j] == "#":
                end = j
                while True:
                    nl = text.find("\n", end)
                    if nl == -1:
                        nl = n
                    if nl > 0 and text[nl - 1] == "\\" and nl < n:
                        end = nl + 1
                        continue
                    break
                directive = re.match(r"#\s*(\w+)", text[j:nl])
                word = directive.group(1) if directive else ""
                if word in ("if", "ifdef", "ifndef"):
                    skipping.append(False)
                elif word in ("else", "elif", "elifdef", "elifndef") and skipping:
                    skipping[-1] = not keep_else_branches
                elif word == "endif" and skipping:
                    skipping.pop()
                out.append("\n" * text.count("\n", i, nl))
                i = nl
                continue
            at_line_start = False
        if c == "\n":
            out.append(c)
            i += 1
            at_line_start = True
            continue
        if any(skipping):
            out.append(" ")
            i += 1
            continue
        if text.startswith("//", i):
            nl = text.find("\n", i)
            i = n if nl == -1 else nl
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end == -1 else end + 2
            out.append("\n" * text.count("\n", i, end) or " ")
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end == -1 else end + len(close)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c == '"' or (c == "'" and not (i > 0 and _in_number(text, i))):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append('""' if c == '"' else "0")
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def _in_number(text, i):
    """Whether the quote at i separates digits (1'000)."""
    j = i - 1
    while j >= 0 and (text[j].isalnum() or text[j] in "_'."):
        j -= 1
    return text[j + 1].isdigit() if j + 1 < i else False


def tokens_of(text):
    result = []
    line = 1
    pos = 0
    for match in TOKEN.finditer(text):
        line += text.count("\n", pos, match.start())
        pos = match.start()
        result.append((match.group(0), line))
    return result


def skip_attributes(words):
    """The words without [[...]] attributes and alignas(...)."""
    kept = []
    i = 0
    while i < len(words):
        if words[i] == "[" and i + 1 < len(words) and words[i + 1] == "[":
            depth = 0
            while i < len(words):
                depth += {"[": 1, "]": -1}.get(words[i], 0)
                i += 1
                if depth == 0:
                    break
            continue
        kept.append(words[i])
        i += 1
    return kept


def strip_template_head(words):
    """The words after a leading template <...>."""
    while words and words[0] == "template" and len(words) > 1 and words[1] == "<":
        depth = 0
        i = 1
        while i < len(words):
            depth += {"<": 1, ">": -1, ">>": -2}.get(words[i], 0)
            i += 1
            if depth <= 0:
                break
        words = words[i:]
    return words


def class_head(words):
    """The class name and whether it is qualified when the statement words open a class body, None
    when they do not (a function, an enum, an initializer)."""
    words = strip_template_head(skip_attributes(words))
    for at, word in enumerate(words):
        if word in CLASS_KEYS and (at == 0 or words[at - 1] != "enum"):
            break
    else:
        return None
    if "enum" in words[:at] or "(" in words[:at] or "=" in words[:at]:
        return None
    rest = words[at + 1:]
    if any(w in ("(", ")", "=", ";", "{", "}") for w in rest):
        return None
    names = []
    qualified = False
    for word in rest:
        if word in (":", "<", "{"):
            break
        if word == "::":
            qualified = True
        elif re.match(r"[A-Za-z_]\w*$", word) and word != "final":
            names.append(word)
    if not names:
        return ("", False)
    return (names[-1], qualified)


def namespace_names(words):
    """The names a namespace statement opens (none for an anonymous one), None for another
    statement."""
    if "namespace" not in words:
        if words and words[0] == "extern":
            return []
        return None
    after = words[len(words) - 1 - words[::-1].index("namespace") + 1:]
    return [w for w in after if re.match(r"[A-Za-z_]\w*$", w) and w != "inline"]


def declarator_before(tokens, paren):
    """The qualified name whose parameter list (or initializer) opens at index paren, as a list of
    components, and the index where it starts; None when no name stands there."""
    i = paren - 1
    if i < 0:
        return None
    word = tokens[i][0]
    # operator symbols, operator() and conversion operators
    j = i
    while j >= 0 and i - j < 6 and tokens[j][0] != "operator" and tokens[j][0] not in ("::", ";", "{", "}"):
        j -= 1
    if j >= 0 and tokens[j][0] == "operator":
        name = "operator"
        for part, _ in tokens[j + 1:i + 1]:
            name += (" " if re.match(r"\w", part) else "") + part
        start = j
    elif re.match(r"[A-Za-z_]\w*$", word):
        name = word
        start = i
        if start > 0 and tokens[start - 1][0] == "~":
            name = "~" + name
            start -= 1
    else:
        return None
    parts = [name]
    while start >= 2 and tokens[start - 1][0] == "::":
        k = start - 2
        if tokens[k][0] in (">", ">>"):
            depth = 0
            while k >= 0:
                depth += {">": 1, ">>": 2, "<": -1}.get(tokens[k][0], 0)
                if depth <= 0 and tokens[k][0] == "<":
                    break
                k -= 1
            k -= 1
        if k < 0 or not re.match(r"[A-Za-z_]\w*$", tokens[k][0]):
            break
        parts.insert(0, tokens[k][0])
        start = k
    return parts, start


def matching_close(tokens, i):
    depth = 0
    while i < len(tokens):
        depth += {"(": 1, ")": -1}.get(tokens[i][0], 0)
        if depth == 0:
            return i
        i += 1
    return len(tokens) - 1


def opens_definition(tokens, close):
    """Whether what follows the parameter list closing at close makes it a definition: a body, a
    constructor's initializers, = default or = delete, or ; for a data member's initializer."""
    i = close + 1
    while i < len(tokens):
        word = tokens[i][0]
        if word in AFTER_PARAMETERS:
            if i + 1 < len(tokens) and tokens[i + 1][0] == "(" and word in ("noexcept", "throw"):
                i = matching_close(tokens, i + 1)
            i += 1
            continue
        if word == "->":
            while i < len(tokens) and tokens[i][0] not in ("{", ";", "="):
                i += 1
            continue
        if word in ("{", ":", "try", ";"):
            return True
        if word == "=":
            return i + 1 < len(tokens) and tokens[i + 1][0] in ("default", "delete")
        return False
    return False


class Frame:
    def __init__(self, kind, name=""):
        self.kind = kind  # "namespace", "class" or "block"
        self.name = name
        self.words = []  # the statement so far
        self.start = 0  # token index where the statement began
        self.parens = 0
        self.angles = 0


class FileFindings:
    def __init__(self, path):
        self.path = path
        self.members = []  # (line, class, member shown)
        self.classes = {}  # outermost class name -> (line, has member functions)
        self.namespaces = set()


def scan(path, text, keep_else_branches):
    found = FileFindings(path)
    tokens = tokens_of(blank(text, keep_else_branches))
    stack = [Frame("namespace")]
    outer_class = None  # (name, line) of the outermost class being read

    def reset(frame, at):
        frame.words = []
        frame.start = at
        frame.angles = 0

    i = 0
    while i < len(tokens):
        word, line = tokens[i]
        frame = stack[-1]
        if frame.kind == "block":
            if word == "{":
                stack.append(Frame("block"))
            elif word == "}":
                stack.pop()
                if stack[-1].parens == 0:
                    reset(stack[-1], i + 1)
            i += 1
            continue
        if word == "{":
            kind = "block"
            name = ""
            if frame.parens == 0:
                names = namespace_names(frame.words) if frame.kind == "namespace" else None
                head = class_head(frame.words)
                if names is not None:
                    kind = "namespace"
                    found.namespaces.update(names)
                elif head is not None and not head[1]:
                    kind = "class"
                    name = head[0]
                    if outer_class is None and name:
                        outer_class = name
                        found.classes.setdefault(name, [line, False])
            stack.append(Frame(kind, name))
            reset(stack[-1], i + 1)
        elif word == "}":
            if len(stack) == 1:
                raise ParseError(line, "a closing brace without its opening one")
            closed = stack.pop()
            if closed.kind == "class" and not any(f.kind == "class" for f in stack):
                outer_class = None
            if stack[-1].parens == 0:
                reset(stack[-1], i + 1)
        elif word == ";" and frame.parens == 0:
            reset(frame, i + 1)
        elif word == ":" and frame.kind == "class" and frame.words and all(w in ACCESS_WORDS for w in frame.words):
            reset(frame, i + 1)
        else:
            if word == "(":
                if frame.parens == 0 and frame.angles == 0 and "=" not in frame.words:
                    if frame.kind == "namespace":
                        note_definition(found, tokens, i, frame)
                    elif frame.kind == "class" and outer_class and declares_member_function(tokens, i, frame):
                        found.classes[outer_class][1] = True
                frame.parens += 1
            elif word == ")":
                frame.parens = max(0, frame.parens - 1)
            elif frame.parens == 0 and frame.kind == "class":
                if word == "<" and frame.words and re.match(r"[A-Za-z_]\w*$", frame.words[-1]):
                    frame.angles += 1
                elif word in (">", ">>") and frame.angles:
                    frame.angles = max(0, frame.angles - len(word))
            elif frame.parens == 0 and frame.kind == "namespace" and word in ("=", "[") and "=" not in frame.words:
                note_data_member(found, tokens, i, frame)
            frame.words.append(word)
        i += 1
    if len(stack) != 1:
        raise ParseError(tokens[-1][1] if tokens else 1, "an opening brace without its closing one")
    return found


def note_definition(found, tokens, paren, frame):
    statement = [t for t, _ in tokens[frame.start:paren]]
    if statement and statement[0] in ("using", "typedef", "friend", "return", "static_assert"):
        return
    declarator = declarator_before(tokens, paren)
    if declarator is None:
        return
    parts, start = declarator
    if len(parts) < 2 or start < frame.start:
        return
    if not opens_definition(tokens, matching_close(tokens, paren)):
        return
    found.members.append((tokens[paren][1], parts))


def note_data_member(found, tokens, at, frame):
    """A static data member defined with = or as an array: Foo::limit = 3;"""
    if at == 0 or not re.match(r"[A-Za-z_]\w*$", tokens[at - 1][0]):
        return
    statement = [t for t, _ in tokens[frame.start:at]]
    if not statement or statement[0] in ("using", "typedef", "namespace"):
        return
    declarator = declarator_before(tokens, at)
    if declarator is None:
        return
    parts, start = declarator
    if len(parts) >= 2 and start >= frame.start:
        found.members.append((tokens[at][1], parts))


def declares_member_function(tokens, paren, frame):
    statement = skip_attributes(frame.words)
    if not statement or statement[0] in ("using", "typedef", "friend", "static_assert", "enum"):
        return False
    name = tokens[paren - 1][0] if paren > 0 else ""
    if MACRO_NAME.match(name) or name in NOT_FUNCTION_NAMES and name != "operator":
        return False
    if paren + 1 < len(tokens) and tokens[paren + 1][0] in ("*", "&", "^"):
        return False  # a pointer to a function
    after = matching_close(tokens, paren) + 1
    while after < len(tokens) and tokens[after][0] in AFTER_PARAMETERS:
        after += 1
    if after + 1 < len(tokens) and tokens[after][0] == "=" and tokens[after + 1][0] == "default":
        return False  # what the compiler makes (a comparison, a constructor) leaves an aggregate plain
    return bool(re.match(r"[A-Za-z_~]\w*$", name)) or "operator" in frame.words[-6:]


def source_files(root, folders):
    for folder in folders:
        base = os.path.join(root, folder)
        if os.path.isfile(base):
            yield os.path.relpath(base, root)
            continue
        for directory, subfolders, files in os.walk(base):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root)


def base_name(path):
    return os.path.splitext(os.path.basename(path))[0]


def may_stay(path, class_name, defined_here):
    """A test's own classes stay beside it: whatever a *Test.cpp file defines (its fixture, the
    fakes only it uses), and a fixture FooTest in FooTestSupport.h or .cpp, which its tests share."""
    base = base_name(path)
    if base.endswith("Test") and path.endswith(".cpp") and class_name in defined_here:
        return True
    return class_name.endswith("Test") and base == class_name + "Support"


def main():
    parser = argparse.ArgumentParser(description="Checks that every class lives in files named after it.")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("folders", nargs="*", default=["src", "tests"])
    arguments = parser.parse_args()

    scanned = []
    unreadable = False
    for path in source_files(arguments.root, arguments.folders):
        with open(os.path.join(arguments.root, path), encoding="utf-8", errors="replace") as file:
            text = file.read()
        try:
            try:
                scanned.append(scan(path, text, keep_else_branches=True))
            except ParseError:
                scanned.append(scan(path, text, keep_else_branches=False))
        except ParseError as error:
            print(f"{path}:{error.line}: cannot follow the braces: {error}")
            unreadable = True

    namespaces = set(OUTSIDE_NAMESPACES)
    for found in scanned:
        namespaces |= found.namespaces
    findings = []
    for found in scanned:
        here = base_name(found.path)
        for line, parts in found.members:
            while parts and parts[0] in namespaces:
                parts = parts[1:]
            if len(parts) < 2:
                continue  # a function of a namespace
            owner = parts[0]
            if owner != here and not may_stay(found.path, owner, found.classes):
                findings.append((found.path, line, "::".join(parts)))
        for name, (line, has_functions) in found.classes.items():
            if has_functions and name != here and not may_stay(found.path, name, found.classes):
                findings.append((found.path, line, f"class {name}"))
    for path, line, what in sorted(findings, key=lambda f: (f[0], f[1])):
        print(f"{path}:{line}: {what} defined in a file named after another")
    if unreadable:
        return 2
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
