<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>The image could not be opened. The file may be damaged or in a format that cannot be read.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>The image could not be prepared for export.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Rotate Right</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Export Image</translation>
    </message>
    <message id="image.export.pending">
        <source>Exporting this %1 × %2 image is not available yet.</source>
        <translation>Exporting this %1 × %2 image is not available yet.</translation>
    </message>
</context>
</TS>
