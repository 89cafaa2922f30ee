<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size.one_byte">
        <source>%1 byte</source>
        <translation>%1 байт</translation>
    </message>
    <message id="file.error.no_such_file">
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message id="file.error.read_no_permission">
        <source>You don't have permission to read the file.</source>
        <translation>У вас нет прав на чтение файла.</translation>
    </message>
    <message id="file.error.read_too_large">
        <source>The file is too large.</source>
        <translation>Файл слишком большой.</translation>
    </message>
    <message id="file.error.read_corrupt">
        <source>The file could not be read because it is damaged or in an unknown format.</source>
        <translation>Не удалось прочитать файл: он повреждён или имеет неизвестный формат.</translation>
    </message>
    <message id="file.error.read_unsupported">
        <source>The file is not of a kind that can be read here.</source>
        <translation>Файл такого типа здесь прочитать нельзя.</translation>
    </message>
    <message id="file.error.write_unsupported">
        <source>The document cannot be saved in this file format.</source>
        <translation>Документ нельзя сохранить в этом формате файла.</translation>
    </message>
    <message id="file.error.write_unknown">
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message id="file.error.write_no_permission">
        <source>You don't have permission to write the file.</source>
        <translation>У вас нет прав на запись файла.</translation>
    </message>
    <message id="file.error.write_inapplicable_encoding">
        <source>The text cannot be saved in the chosen encoding.</source>
        <translation>Текст нельзя сохранить в выбранной кодировке.</translation>
    </message>
    <message id="file.error.property_list_corrupt">
        <source>The data could not be read because it is not in the correct format.</source>
        <translation>Не удалось прочитать данные: они в неправильном формате.</translation>
    </message>
    <message id="file.error.read_unknown">
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message id="file.error.read_no_such_file">
        <source>The file could not be opened because it does not exist.</source>
        <translation>Не удалось открыть файл, так как он не существует.</translation>
    </message>
</context>
</TS>
