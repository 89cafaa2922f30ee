// Placeholder translation unit until the first shared view lands.
