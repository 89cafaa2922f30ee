#include "app/shell/previewshortcuts.h"

namespace tolvane {

namespace {

constexpr Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

bool windowTogglesEditing(const std::optional<FileCategory> &category)
{
    return category == FileCategory::html || category == FileCategory::audio || category == FileCategory::video;
}

ShortcutAction previewShortcutAction(const ShortcutKey &key, const ShortcutContext &context)
{
    const Qt::KeyboardModifiers flags = key.modifiers & relevant;
    const bool command = flags == Qt::ControlModifier;

    // Command-E toggles editing of HTML and media files, also while their view has focus.
    if (windowTogglesEditing(context.category) && context.canEdit && command && key.key == Qt::Key_E)
        return key.isAutoRepeat ? ShortcutAction::consume : ShortcutAction::toggleEditing;
    if (context.isEditing && command && key.key == Qt::Key_N) {
        if (context.activeEditor == ActiveEditor::form)
            return ShortcutAction::addFormRow;
        if (context.activeEditor == ActiveEditor::table)
            return ShortcutAction::appendTableRow;
    }
    // A focused text editor keeps its own keys; a rich document's text view also takes its formatting keys.
    if (context.focusInTextView) {
        if (context.category == FileCategory::richDocument && context.focusInRichText && command)
            return ShortcutAction::formattingShortcut;
        return ShortcutAction::pass;
    }
    if (context.category == FileCategory::image && key.key == Qt::Key_T && (flags & ~Qt::ShiftModifier) == Qt::ControlModifier) {
        if (key.isAutoRepeat || context.isOCRRunning)
            return ShortcutAction::consume;
        if (flags & Qt::ShiftModifier)
            return context.hasTranslateImage ? ShortcutAction::translateImage : ShortcutAction::consume;
        return context.hasRunOCR ? ShortcutAction::runOCR : ShortcutAction::consume;
    }
    if ((key.key == Qt::Key_Left || key.key == Qt::Key_Right) && flags == Qt::NoModifier && !context.isEditing && context.category == FileCategory::image
        && !context.isReadOnlyInline && context.siblingCount > 1)
        return key.key == Qt::Key_Left ? ShortcutAction::previousSibling : ShortcutAction::nextSibling;
    if (key.key == Qt::Key_Escape && !context.isEditing && !context.hasUnsavedChanges)
        return ShortcutAction::close;
    if (key.key == Qt::Key_Space && flags == Qt::NoModifier && !context.sheetAttached) {
        if (context.mediaInWebFallback || !context.hasMediaToggle || context.focusInMediaPlayer)
            return ShortcutAction::pass;
        return key.isAutoRepeat ? ShortcutAction::consume : ShortcutAction::toggleMediaPlayback;
    }
    return ShortcutAction::pass;
}

UndoTarget undoTarget(const ShortcutKey &key, const ShortcutContext &context)
{
    if (key.key != Qt::Key_Z || (key.modifiers & relevant & ~Qt::ShiftModifier) != Qt::ControlModifier)
        return UndoTarget::pass;
    if (context.isEditing && context.activeEditor == ActiveEditor::form && context.formHasFocusedField)
        return context.composing ? UndoTarget::pass : UndoTarget::formHistory;
    // A PDF's edits undo in the document, unless a text field has the focus.
    if (context.category == FileCategory::pdf)
        return context.focusInTextView ? UndoTarget::pass : UndoTarget::pdfHistory;
    // Text editors keep their own undo; a field with nothing of its own to
    // undo (a cell just opened) leaves the key to the editor around it.
    const bool redo = key.modifiers & Qt::ShiftModifier;
    const bool focusTakesIt = context.focusInTextView && (redo ? context.focusCanRedo : context.focusCanUndo);
    if (!context.isEditing || focusTakesIt || context.activeEditor == ActiveEditor::none)
        return UndoTarget::pass;
    return UndoTarget::editorHistory;
}

} // namespace tolvane
