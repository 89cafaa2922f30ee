<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>変更内容を保存しますか?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>保存しないと変更内容は失われます。</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>保存しない</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>切り抜いた画像の透明な背景は PNG 画像でのみ保持されます。</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>このファイルはアーカイブ内にあります。編集して保存するには展開してください。</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Brevix %1 のフィードバック</translation>
    </message>
    <message id="feedback.email.body_fmt">
        <source>

—
Brevix %1 (%2)
%3</source>
        <translation>

—
Brevix %1 (%2)
%3</translation>
    </message>
    <message id="feedback.fallback.title">
        <source>No mail app is set up</source>
        <translation>メールアプリが設定されていません</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>アドレス %1 をコピーしました。お使いのメールアプリまたはウェブメールに貼り付けてください。</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
</context>
</TS>
