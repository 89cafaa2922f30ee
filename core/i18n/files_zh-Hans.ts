<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size.one_byte">
        <source>%1 byte</source>
        <translation>%1 字节</translation>
    </message>
    <message id="file.error.no_such_file">
        <source>The file does not exist.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message id="file.error.read_no_permission">
        <source>You don't have permission to read the file.</source>
        <translation>您没有读取该文件的权限。</translation>
    </message>
    <message id="file.error.read_too_large">
        <source>The file is too large.</source>
        <translation>文件太大。</translation>
    </message>
    <message id="file.error.read_corrupt">
        <source>The file could not be read because it is damaged or in an unknown format.</source>
        <translation>无法读取该文件，因为它已损坏或格式未知。</translation>
    </message>
    <message id="file.error.read_unsupported">
        <source>The file is not of a kind that can be read here.</source>
        <translation>此文件的类型无法在此处读取。</translation>
    </message>
    <message id="file.error.write_unsupported">
        <source>The document cannot be saved in this file format.</source>
        <translation>无法以此文件格式保存该文档。</translation>
    </message>
    <message id="file.error.write_unknown">
        <source>The file could not be written.</source>
        <translation>无法写入该文件。</translation>
    </message>
    <message id="file.error.write_no_permission">
        <source>You don't have permission to write the file.</source>
        <translation>您没有写入该文件的权限。</translation>
    </message>
    <message id="file.error.write_inapplicable_encoding">
        <source>The text cannot be saved in the chosen encoding.</source>
        <translation>无法以所选编码保存该文本。</translation>
    </message>
    <message id="file.error.property_list_corrupt">
        <source>The data could not be read because it is not in the correct format.</source>
        <translation>无法读取数据，因为其格式不正确。</translation>
    </message>
    <message id="file.error.read_unknown">
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message id="file.error.read_no_such_file">
        <source>The file could not be opened because it does not exist.</source>
        <translation>无法打开该文件，因为它不存在。</translation>
    </message>
</context>
</TS>
