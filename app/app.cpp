// Placeholder translation unit until the first application subsystem lands.
