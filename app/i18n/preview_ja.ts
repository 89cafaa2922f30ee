<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix はこの種類のファイルを表示できません。ファイルマネージャーで開くことができます。</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>ファイルを開くか、ここにドロップしてプレビューします。</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>ファイルを開く…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix は「%1」を読み込めません</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix はこのフォルダーを読み込めません</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>この場所のアクセス権では Brevix はファイルを読み込めません。ファイルマネージャーでアクセス権を変更すると、プレビューが自動的に開きます。</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>このファイルはほかのアプリケーションによって変更されました。</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>このファイルはほかのアプリケーションによって削除または移動されました。</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>自分の版を残す</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>アーカイブからの一時的なコピー</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 行 × %2 列</translation>
    </message>
</context>
</TS>
