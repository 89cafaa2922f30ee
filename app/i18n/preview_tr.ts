<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix bu tür dosyayı gösteremiyor. Dosya yöneticisinde açabilirsiniz.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Önizlemek için bir dosya açın ya da buraya bırakın.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Dosya Aç…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix “%1” ögesini okuyamıyor</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix bu klasörü okuyamıyor</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Bu konumun izinleri Brevix'in dosyayı okumasına izin vermiyor. İzinleri dosya yöneticisinde değiştirin, önizleme kendiliğinden açılır.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Klasörü Göster</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Bu dosya başka bir uygulama tarafından değiştirildi.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Bu dosya başka bir uygulama tarafından silindi ya da taşındı.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Benim Sürümümü Koru</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Bir şeyler ters gitti</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Arşivden geçici kopya</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 satır × %2 sütun</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 satır × %2 sütun</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 satır × %2 sütun</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 satır × %2 sütun</translation>
    </message>
</context>
</TS>
