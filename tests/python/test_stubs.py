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
