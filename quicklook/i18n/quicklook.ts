<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Open in Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Opening %1 in Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Showing the first records. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Showing the start of the log. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Showing the start of the file. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>The text could not be copied.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Empty Table</translation>
    </message>
</context>
</TS>
