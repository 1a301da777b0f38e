#pragma once

/// Makes TKinetext known to form readers under its class name. A program
/// calls it once before reading a form; calling it again does no harm.
void RegisterKinetextClass();
