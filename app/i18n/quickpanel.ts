<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Needs setup</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
</TS>
