#pragma once

#include "core/files/filecategory.h"

#include <Qt>

namespace tolvane {

// One key press as the preview window's key monitor sees it.
struct ShortcutKey
{
    int key = 0;
    // Only Shift, Control (command), Alt (option) and Meta (control) count.
    Qt::KeyboardModifiers modifiers;
    bool isAutoRepeat = false;
};

// The structured editor the session's text state shows.
enum class ActiveEditor {
    none,
    form,
    table,
    tree,
};

// The window and session state the shortcut rules look at.
struct ShortcutContext
{
    ActiveEditor activeEditor = ActiveEditor::none;
    // The form editor has a field in edit.
    bool formHasFocusedField = false;
    // An input-method composition is in progress in the focused widget.
    bool composing = false;
    std::optional<FileCategory> category;
    bool canEdit = false;
    bool isEditing = false;
    bool hasUnsavedChanges = false;
    bool isReadOnlyInline = false;
    qsizetype siblingCount = 0;
    bool isOCRRunning = false;
    bool hasRunOCR = false;
    bool hasTranslateImage = false;
    // The focus is in a text editor of the content.
    bool focusInTextView = false;
    // That editor is a rich text view (not a one-line field).
    bool focusInRichText = false;
    // That editor has an edit of its own to undo, or to redo.
    bool focusCanUndo = false;
    bool focusCanRedo = false;
    bool sheetAttached = false;
    bool hasMediaToggle = false;
    bool mediaInWebFallback = false;
    bool focusInMediaPlayer = false;
};

enum class ShortcutAction {
    // Not consumed: the key goes on to the focused widget and the menus.
    pass,
    // Consumed without acting (a repeat of a consumed shortcut, a callback that is not set).
    consume,
    toggleEditing,
    addFormRow,
    appendTableRow,
    runOCR,
    translateImage,
    previousSibling,
    nextSibling,
    close,
    toggleMediaPlayback,
    // The rich text view's formatting keys decide (Ctrl+B, Ctrl+I, Ctrl+U; Ctrl+F finds).
    formattingShortcut,
};

// HTML and media files: Ctrl+E toggles editing in the window's key handling,
// also while their view has focus; elsewhere it belongs to the edit segment.
bool windowTogglesEditing(const std::optional<FileCategory> &category);

// The preview windows' key rules, tried in order; the first that applies decides.
ShortcutAction previewShortcutAction(const ShortcutKey &key, const ShortcutContext &context);

// Where Ctrl-Z (undo) and Ctrl-Shift-Z (redo) go.
enum class UndoTarget {
    // Not consumed: the focused widget or the menus undo.
    pass,
    // Commit the form's field in edit, then step the form's history.
    formHistory,
    // The active structured editor's history.
    editorHistory,
    // The PDF document's undo manager.
    pdfHistory,
};

// Nothing for keys other than Z with Ctrl (and maybe Shift) and neither Alt nor Meta.
UndoTarget undoTarget(const ShortcutKey &key, const ShortcutContext &context);

} // namespace tolvane
