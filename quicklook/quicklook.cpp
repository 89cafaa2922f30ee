// Placeholder translation unit until the extension's first source lands.
