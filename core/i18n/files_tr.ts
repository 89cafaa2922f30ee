<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size.one_byte">
        <source>%1 byte</source>
        <translation>%1 bayt</translation>
    </message>
    <message id="file.error.no_such_file">
        <source>The file does not exist.</source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message id="file.error.read_no_permission">
        <source>You don't have permission to read the file.</source>
        <translation>Dosyayı okuma izniniz yok.</translation>
    </message>
    <message id="file.error.read_too_large">
        <source>The file is too large.</source>
        <translation>Dosya çok büyük.</translation>
    </message>
    <message id="file.error.read_corrupt">
        <source>The file could not be read because it is damaged or in an unknown format.</source>
        <translation>Dosya hasarlı ya da bilinmeyen bir biçimde olduğu için okunamadı.</translation>
    </message>
    <message id="file.error.read_unsupported">
        <source>The file is not of a kind that can be read here.</source>
        <translation>Dosya burada okunabilecek türde değil.</translation>
    </message>
    <message id="file.error.write_unsupported">
        <source>The document cannot be saved in this file format.</source>
        <translation>Belge bu dosya biçiminde kaydedilemez.</translation>
    </message>
    <message id="file.error.write_unknown">
        <source>The file could not be written.</source>
        <translation>Dosya yazılamadı.</translation>
    </message>
    <message id="file.error.write_no_permission">
        <source>You don't have permission to write the file.</source>
        <translation>Dosyaya yazma izniniz yok.</translation>
    </message>
    <message id="file.error.write_inapplicable_encoding">
        <source>The text cannot be saved in the chosen encoding.</source>
        <translation>Metin seçilen kodlamayla kaydedilemez.</translation>
    </message>
    <message id="file.error.property_list_corrupt">
        <source>The data could not be read because it is not in the correct format.</source>
        <translation>Veriler doğru biçimde olmadığı için okunamadı.</translation>
    </message>
    <message id="file.error.read_unknown">
        <source>The file could not be read.</source>
        <translation>Dosya okunamadı.</translation>
    </message>
    <message id="file.error.read_no_such_file">
        <source>The file could not be opened because it does not exist.</source>
        <translation>Dosya mevcut olmadığı için açılamadı.</translation>
    </message>
</context>
</TS>
