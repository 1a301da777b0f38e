// The resource library needs one source of its own; the embedded files are
// compiled in by the Qt resource compiler.
