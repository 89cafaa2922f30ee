/*
 * Checks two decisions on plain values, with no window or event loop: previewShortcutAction picks
 * the action for a key press, and undoTarget picks who handles undo and redo. Each row pairs a key
 * with a ShortcutContext and the expected answer. Contexts start from the defaults or from a small
 * helper, and a row changes just the fields its rule depends on, so neighbouring rows show which
 * field tips the result. The answer pass leaves the key to others, while consume takes it and does
 * nothing.
 */
#include "app/shell/previewshortcuts.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// An image in which every image shortcut works: it has siblings to step through and both text
// actions, and is not being edited. Rows switch off one condition at a time.
ShortcutContext image()
{
    ShortcutContext context;
    context.category = FileCategory::image;
    context.siblingCount = 3;
    context.hasRunOCR = true;
    context.hasTranslateImage = true;
    return context;
}

// Used for HTML as well as for audio and video, because the Ctrl-E rows need something editable;
// audio is the one category it marks as not editable.
ShortcutContext media(FileCategory category)
{
    ShortcutContext context;
    context.category = category;
    context.canEdit = category != FileCategory::audio;
    context.hasMediaToggle = true;
    return context;
}

// The rows fix which rule wins when several could match, so a reordering of the rules shows up
// here.
TEST(PreviewShortcuts, RulesDecideInOrder)
{
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    const struct
    {
        const char *name;
        // Key, modifiers, and a last flag that is true while the key is held down and repeating. A
        // held key is consumed where acting again would flip a state back or start work twice.
        ShortcutKey key;
        ShortcutContext context;
        ShortcutAction action;
    } rows[] = {
        { "Ctrl-E toggles editing of HTML", { Qt::Key_E, ctrl }, media(FileCategory::html), ShortcutAction::toggleEditing },
        { "Ctrl-E held does not flicker", { Qt::Key_E, ctrl, true }, media(FileCategory::html), ShortcutAction::consume },
        { "Ctrl-E on HTML even with a text view focused", { Qt::Key_E, ctrl },
            [] {
                auto c = media(FileCategory::html);
                // Focus in a text view does not hold Ctrl-E back for HTML, though it does block
                // Escape further down.
                c.focusInTextView = true;
                return c;
            }(),
            ShortcutAction::toggleEditing },
        { "Ctrl-E is not this rule for text", { Qt::Key_E, ctrl },
            [] {
                ShortcutContext c;
                c.category = FileCategory::text;
                // Being editable is not enough: the category text alone turns the rule off.
                c.canEdit = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "Ctrl-Shift-E is not Ctrl-E", { Qt::Key_E, ctrl | shift }, media(FileCategory::html), ShortcutAction::pass },
        { "Ctrl-N adds a form row while editing", { Qt::Key_N, ctrl },
            [] {
                ShortcutContext c;
                c.isEditing = true;
                c.activeEditor = ActiveEditor::form;
                // Set on purpose: the form takes Ctrl-N even while one of its text fields has the
                // focus.
                c.focusInTextView = true;
                return c;
            }(),
            ShortcutAction::addFormRow },
        { "Ctrl-N appends a table row while editing", { Qt::Key_N, ctrl },
            [] {
                ShortcutContext c;
                c.isEditing = true;
                c.activeEditor = ActiveEditor::table;
                return c;
            }(),
            ShortcutAction::appendTableRow },
        { "Ctrl-N in a JSON tree is not this rule", { Qt::Key_N, ctrl },
            [] {
                ShortcutContext c;
                // activeEditor stays at its default, so editing alone, without a form or a table,
                // does not claim Ctrl-N.
                c.isEditing = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "Ctrl-N outside editing is not this rule", { Qt::Key_N, ctrl },
            [] {
                ShortcutContext c;
                // The reverse case: a table is active, but isEditing is false.
                c.activeEditor = ActiveEditor::table;
                return c;
            }(),
            ShortcutAction::pass },
        { "Ctrl-T recognises text in an image", { Qt::Key_T, ctrl }, image(), ShortcutAction::runOCR },
        { "Ctrl-Shift-T translates", { Qt::Key_T, ctrl | shift }, image(), ShortcutAction::translateImage },
        { "Ctrl-T while recognition runs does nothing", { Qt::Key_T, ctrl },
            [] {
                auto c = image();
                // Consumed, not passed, so the key cannot start a second recognition or trigger
                // something else meanwhile.
                c.isOCRRunning = true;
                return c;
            }(),
            ShortcutAction::consume },
        { "Ctrl-T held does not start again", { Qt::Key_T, ctrl, true }, image(), ShortcutAction::consume },
        { "Ctrl-T without a recogniser is still taken", { Qt::Key_T, ctrl },
            [] {
                auto c = image();
                // The key belongs to images whether or not recognition is available, so it is
                // taken here too and not left to others.
                c.hasRunOCR = false;
                return c;
            }(),
            ShortcutAction::consume },
        { "Ctrl-Alt-T is not Ctrl-T", { Qt::Key_T, ctrl | Qt::AltModifier }, image(), ShortcutAction::pass },
        { "left steps back through images", { Qt::Key_Left }, image(), ShortcutAction::previousSibling },
        { "right steps on", { Qt::Key_Right }, image(), ShortcutAction::nextSibling },
        { "arrows with Ctrl are not stepping", { Qt::Key_Right, ctrl }, image(), ShortcutAction::pass },
        { "arrows while editing are not stepping", { Qt::Key_Right },
            [] {
                auto c = image();
                c.isEditing = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "arrows in a text preview are not stepping", { Qt::Key_Right },
            [] {
                ShortcutContext c;
                c.category = FileCategory::text;
                // The same count as in the image helper, which shows that the category stops the
                // arrows and not a lack of siblings.
                c.siblingCount = 3;
                return c;
            }(),
            ShortcutAction::pass },
        { "arrows with one image are not stepping", { Qt::Key_Left },
            [] {
                auto c = image();
                // The file itself is counted, so one means there is nowhere to step.
                c.siblingCount = 1;
                return c;
            }(),
            ShortcutAction::pass },
        { "arrows in an inline preview are not stepping", { Qt::Key_Left },
            [] {
                auto c = image();
                // All else is as in the row where left steps back, so this flag alone turns
                // stepping off.
                c.isReadOnlyInline = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "Escape closes", { Qt::Key_Escape }, ShortcutContext {}, ShortcutAction::close },
        { "Escape while editing does nothing here", { Qt::Key_Escape },
            [] {
                ShortcutContext c;
                // Escape closes only when nothing could be lost or interrupted. This row and the
                // next two each set one of the blocking flags, and each is enough by itself.
                c.isEditing = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "Escape with unsaved changes does nothing here", { Qt::Key_Escape },
            [] {
                ShortcutContext c;
                c.hasUnsavedChanges = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "Escape in a focused editor stays there", { Qt::Key_Escape },
            [] {
                ShortcutContext c;
                c.focusInTextView = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "Ctrl-F in a rich document's text view is its formatting key", { Qt::Key_F, ctrl }, [] {
                ShortcutContext c;
                c.category = FileCategory::richDocument;
                c.focusInTextView = true;
                // Formatting keys need the focus in the rich text itself; focusInTextView alone
                // does not do, as the row about a one-line field shows.
                c.focusInRichText = true;
                return c;
            }(), ShortcutAction::formattingShortcut },
        { "Ctrl-B in a rich document's text view too", { Qt::Key_B, ctrl }, [] {
                ShortcutContext c;
                c.category = FileCategory::richDocument;
                c.focusInTextView = true;
                c.focusInRichText = true;
                return c;
            }(), ShortcutAction::formattingShortcut },
        { "Ctrl-Shift-B is not a formatting key", { Qt::Key_B, ctrl | shift }, [] {
                // Same context as the Ctrl-B row above, so the extra Shift is the sole difference:
                // modifiers must match exactly.
                ShortcutContext c;
                c.category = FileCategory::richDocument;
                c.focusInTextView = true;
                c.focusInRichText = true;
                return c;
            }(), ShortcutAction::pass },
        { "Escape in a rich document's text view stays there", { Qt::Key_Escape }, [] {
                ShortcutContext c;
                c.category = FileCategory::richDocument;
                c.focusInTextView = true;
                // Escape is no formatting key, so the rich text focus does not change the answer:
                // text focus still keeps the preview from closing.
                c.focusInRichText = true;
                return c;
            }(), ShortcutAction::pass },
        { "a one-line field of a rich document keeps Ctrl-B", { Qt::Key_B, ctrl },
            [] {
                ShortcutContext c;
                c.category = FileCategory::richDocument;
                // focusInRichText is left unset, which is the whole difference from the Ctrl-B row
                // that formats.
                c.focusInTextView = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "space toggles playback", { Qt::Key_Space }, media(FileCategory::video), ShortcutAction::toggleMediaPlayback },
        { "space held toggles once", { Qt::Key_Space, {}, true }, media(FileCategory::audio), ShortcutAction::consume },
        { "space in the player's own controls", { Qt::Key_Space },
            [] {
                auto c = media(FileCategory::video);
                // Space is left to whatever has a better claim to it. This row and the next two
                // each add one such reason to a video that would otherwise toggle.
                c.focusInMediaPlayer = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "space in the web fallback player", { Qt::Key_Space },
            [] {
                auto c = media(FileCategory::video);
                c.mediaInWebFallback = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "space under a sheet", { Qt::Key_Space },
            [] {
                auto c = media(FileCategory::video);
                c.sheetAttached = true;
                return c;
            }(),
            ShortcutAction::pass },
        { "space without playback", { Qt::Key_Space }, ShortcutContext {}, ShortcutAction::pass },
        { "other keys pass", { Qt::Key_A }, image(), ShortcutAction::pass },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(previewShortcutAction(row.key, row.context), row.action);
    }
}

// Undo and redo go to the structured editor being used, unless a focused text view can carry out
// that very step itself. A PDF has its own rule, which does not need edit mode.
TEST(PreviewShortcuts, UndoGoesToTheStructuredEditorsUnlessATextEditorHasIt)
{
    const auto ctrl = Qt::ControlModifier;
    // Editing with the given editor active and no text focus, so the rows that add focus show its
    // effect alone.
    auto editing = [](ActiveEditor editor) {
        ShortcutContext c;
        c.isEditing = true;
        c.activeEditor = editor;
        return c;
    };
    const struct
    {
        const char *name;
        ShortcutKey key;
        ShortcutContext context;
        UndoTarget target;
    } rows[] = {
        { "table undo", { Qt::Key_Z, ctrl }, editing(ActiveEditor::table), UndoTarget::editorHistory },
        { "table redo", { Qt::Key_Z, ctrl | Qt::ShiftModifier }, editing(ActiveEditor::table), UndoTarget::editorHistory },
        { "tree undo", { Qt::Key_Z, ctrl }, editing(ActiveEditor::tree), UndoTarget::editorHistory },
        { "Ctrl-Alt-Z is not undo", { Qt::Key_Z, ctrl | Qt::AltModifier }, editing(ActiveEditor::table), UndoTarget::pass },
        { "Meta-Z is not undo", { Qt::Key_Z, Qt::MetaModifier }, editing(ActiveEditor::table), UndoTarget::pass },
        { "not editing", { Qt::Key_Z, ctrl },
            [] {
                ShortcutContext c;
                // An active table does not count until isEditing is set.
                c.activeEditor = ActiveEditor::table;
                return c;
            }(),
            UndoTarget::pass },
        { "a focused text editor keeps its undo", { Qt::Key_Z, ctrl },
            [&] {
                auto c = editing(ActiveEditor::table);
                c.focusInTextView = true;
                // The text view has a step of its own to undo, so it keeps the key.
                c.focusCanUndo = true;
                return c;
            }(),
            UndoTarget::pass },
        { "a focused field with nothing to undo leaves it to the table", { Qt::Key_Z, ctrl },
            [&] {
                auto c = editing(ActiveEditor::table);
                c.focusInTextView = true;
                // Only the flag for the requested direction counts: the field could redo, but the
                // key asks for undo, so the table gets it.
                c.focusCanRedo = true;
                return c;
            }(),
            UndoTarget::editorHistory },
        { "and one with nothing to redo, the redo", { Qt::Key_Z, ctrl | Qt::ShiftModifier },
            [&] {
                auto c = editing(ActiveEditor::tree);
                c.focusInTextView = true;
                // The mirror image: the field could undo, but the key asks for redo, so the tree
                // gets it.
                c.focusCanUndo = true;
                return c;
            }(),
            UndoTarget::editorHistory },
        { "no structured editor", { Qt::Key_Z, ctrl }, editing(ActiveEditor::none), UndoTarget::pass },
        { "form field in edit: commit, then the form", { Qt::Key_Z, ctrl },
            [&] {
                auto c = editing(ActiveEditor::form);
                // The form has its own target, separate from editorHistory, because the field
                // being edited must be committed before the form's history moves.
                c.formHasFocusedField = true;
                c.focusInTextView = true;
                return c;
            }(),
            UndoTarget::formHistory },
        { "during a composition the text view decides", { Qt::Key_Z, ctrl },
            [&] {
                auto c = editing(ActiveEditor::form);
                c.formHasFocusedField = true;
                // Takes precedence over the focused form field, which by itself would give
                // formHistory as in the row above.
                c.composing = true;
                return c;
            }(),
            UndoTarget::pass },
        { "other keys", { Qt::Key_Y, ctrl }, editing(ActiveEditor::table), UndoTarget::pass },
        { "a PDF undoes in its document, also when not editing", { Qt::Key_Z, ctrl },
            [] {
                // isEditing stays false here and is true in the next row, with the same result for
                // both.
                ShortcutContext c;
                c.category = FileCategory::pdf;
                return c;
            }(),
            UndoTarget::pdfHistory },
        { "a PDF redoes there too", { Qt::Key_Z, ctrl | Qt::ShiftModifier },
            [] {
                ShortcutContext c;
                c.category = FileCategory::pdf;
                c.isEditing = true;
                return c;
            }(),
            UndoTarget::pdfHistory },
        { "a text field over a PDF keeps its undo", { Qt::Key_Z, ctrl },
            [] {
                ShortcutContext c;
                c.category = FileCategory::pdf;
                // Focus alone is enough over a PDF: focusCanUndo is not set, and yet the key
                // passes. Over a table the same context would go to the editor's history.
                c.focusInTextView = true;
                return c;
            }(),
            UndoTarget::pass },
        { "Ctrl-Alt-Z over a PDF is not undo", { Qt::Key_Z, ctrl | Qt::AltModifier },
            [] {
                ShortcutContext c;
                // Here too an additional Alt makes it a different key, as it does for the table.
                c.category = FileCategory::pdf;
                return c;
            }(),
            UndoTarget::pass },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(undoTarget(row.key, row.context), row.target);
    }
}

} // namespace
} // namespace tolvane
