# A widget plugin of PyQt6's uic: .ui files that hold displays load them from
# the module kinetext, whatever C++ header the file names for them, and the
# values of their enumerations (Kinetext::sdLeftToRight) from kinetext.Kinetext.

pluginType = MODULE


def moduleInformation():
    return "kinetext", ("TKinetext", "TCustomKinetext", "Kinetext")
