# core/files: file model and shared services.
