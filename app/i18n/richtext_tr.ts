<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Bu belge, üst bilgi, dipnot ya da gömülü nesne gibi kaydetmenin koruyamayacağı içerikler barındırıyor: değişikliklerinizi yeni bir dosya olarak kaydedin.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Metin kopyalanamadı.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Dışa aktarıldı</translation>
    </message>
</context>
</TS>
