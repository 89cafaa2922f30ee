// Placeholder translation unit until the first platform wrapper lands.
