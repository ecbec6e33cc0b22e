"""The type stub declares exactly the keywords the module takes from the programs' options."""
import ast
import os

import quilchart

STUB = os.path.join(os.path.dirname(__file__), os.pardir, "quilchart.pyi")


def stub_keywords(function):
    tree = ast.parse(open(STUB).read())
    node = next(n for n in tree.body if isinstance(n, ast.FunctionDef) and n.name == function)
    return [argument.arg for argument in node.args.kwonlyargs]


def test_surface_keywords():
    # view= stands for the rotation and elevation options; size= is the module's own.
    options = [k for k in quilchart._SURFACE_KEYWORDS if k not in ("rotation", "elevation")]
    assert sorted(stub_keywords("surface")) == sorted(options + ["view", "size"])


def test_read_keywords():
    assert sorted(stub_keywords("read")) == sorted(quilchart._READ_KEYWORDS)
