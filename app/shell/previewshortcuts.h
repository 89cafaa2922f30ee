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

// The window and session state the shortcut rules look at.
struct ShortcutContext
{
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
    runOCR,
    translateImage,
    previousSibling,
    nextSibling,
    close,
    toggleMediaPlayback,
};

// The preview windows' key rules, tried in order; the first that applies decides.
ShortcutAction previewShortcutAction(const ShortcutKey &key, const ShortcutContext &context);

} // namespace tolvane
