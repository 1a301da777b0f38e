"""The stubs name what the module has, each name with its docstring."""

import ast
import pathlib

import pytest
from PyQt6.QtWidgets import QWidget

import kinetext

STUB = ast.parse(pathlib.Path(kinetext.__file__).with_name("kinetext.pyi").read_text())
CLASSES = {node.name: node for node in STUB.body if isinstance(node, ast.ClassDef)}


def documented(body):
    """The names a class body declares, each with whether a docstring follows it."""
    names = {}
    for i, node in enumerate(body):
        if isinstance(node, ast.FunctionDef):
            names[node.name] = ast.get_docstring(node) is not None
        elif isinstance(node, (ast.Assign, ast.AnnAssign)):
            target = node.targets[0] if isinstance(node, ast.Assign) else node.target
            following = body[i + 1] if i + 1 < len(body) else None
            names[target.id] = (
                isinstance(following, ast.Expr)
                and isinstance(following.value, ast.Constant)
                and isinstance(following.value.value, str)
            )
    return names


@pytest.mark.parametrize("name", ["TKinetext", "TCustomKinetext", "TextLine"])
def test_every_name_is_in_the_module_and_documented(name):
    node = CLASSES[name]
    assert ast.get_docstring(node)
    names = documented(node.body)
    undocumented = sorted(n for n, has_doc in names.items() if not has_doc)
    assert undocumented == []
    klass = getattr(kinetext, name)
    assert [n for n in names if n != "__init__" and n not in vars(klass)] == []
    # What the class itself adds to Qt's widget is in the stub.
    own = {n for n in vars(klass) if not n.startswith("_") and not hasattr(QWidget, n)}
    assert sorted(own - set(names)) == []


def public(names):
    return {n for n in names if not n.startswith("_")}


# Aliases the stub keeps for its own annotations.
STUB_ONLY = {"PYQT_SIGNAL", "PYQT_SLOT"}


def stub_names(body):
    names = set()
    for node in body:
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)):
            names.add(node.name)
        elif isinstance(node, ast.Assign):
            names.update(t.id for t in node.targets if isinstance(t, ast.Name))
        elif isinstance(node, ast.AnnAssign):
            names.add(node.target.id)
    return names


def test_stub_names_everything_the_module_has():
    """A name the module gains without a stub line fails here, the module's
    own classes' members too (those of Qt's widget come from PyQt6's stubs)."""
    assert sorted(public(dir(kinetext)) ^ (stub_names(STUB.body) - STUB_ONLY)) == []
    missing = {}
    for name in public(dir(kinetext)):
        klass = getattr(kinetext, name)
        own = public(vars(klass)) - public(dir(QWidget))
        lacking = own - stub_names(CLASSES[name].body)
        if lacking:
            missing[name] = sorted(lacking)
    assert missing == {}


def test_values_by_name_have_the_module_docstring():
    assert ast.get_docstring(CLASSES["Kinetext"]) == kinetext.Kinetext.__doc__
    # Each value is its enumeration's member, under its own name.
    for node in CLASSES["Kinetext"].body[1:]:
        value = getattr(kinetext.Kinetext, node.target.id)
        assert value is getattr(kinetext, node.annotation.slice.id)[node.target.id]
