<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 / %2 satır seçili</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Sonraki sayısal sütunu göster</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Toplam %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Ortalama %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Aralık %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Boş Tablo</translation>
    </message>
</context>
</TS>
