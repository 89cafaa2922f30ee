<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix 无法显示此类文件。您可以在文件管理器中打开它。</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>打开文件或将文件拖放到此处进行预览。</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>打开文件…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix 无法读取“%1”</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix 无法读取此文件夹</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>此位置的权限不允许 Brevix 读取该文件。请在文件管理器中更改权限，预览会自动打开。</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>显示文件夹</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>此文件已被其他应用程序更改。</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>此文件已被其他应用程序删除或移动。</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>保留我的版本</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>出现问题</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>来自归档文件的临时副本</translation>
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
