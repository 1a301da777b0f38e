# The module and its stubs go into Debian's Python path, in a package of
# their own.
set(KINETEXT_PYTHON_INSTALL_DIR lib/python3/dist-packages CACHE PATH
  "Where the Python module kinetext is installed, below the prefix")
install(TARGETS kinetext_python LIBRARY DESTINATION ${KINETEXT_PYTHON_INSTALL_DIR}
  COMPONENT python)
install(FILES ${KINETEXT_PYTHON_PATH}/kinetext.pyi DESTINATION ${KINETEXT_PYTHON_INSTALL_DIR}
  COMPONENT python)
# PyQt6's uic finds the display through its widget plugin.
install(FILES uic/kinetext.py
  DESTINATION ${KINETEXT_PYTHON_INSTALL_DIR}/PyQt6/uic/widget-plugins COMPONENT python)
