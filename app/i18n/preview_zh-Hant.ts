<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix 無法顯示此類檔案。您可以在檔案管理員中開啟它。</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>開啟檔案或將檔案拖放至此處以預覽。</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>開啟檔案…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix 無法讀取「%1」</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix 無法讀取此資料夾</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>此位置的權限不允許 Brevix 讀取檔案。請在檔案管理員中變更權限，預覽便會自動開啟。</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>顯示資料夾</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>此檔案已被其他應用程式變更。</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>此檔案已被其他應用程式刪除或移動。</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>保留我的版本</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>發生錯誤</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>來自封存檔的暫存複本</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
</context>
</TS>
