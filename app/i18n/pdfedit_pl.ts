<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Plik PDF ma postać, której edytor nie potrafi odczytać.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Plik PDF używa struktury, której edytor nie obsługuje.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>Tekst używa czcionki, z którą edytor nie potrafi pracować.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>Strona jest rysowana w sposób, którego edytor nie potrafi odtworzyć.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Plik PDF odwołuje się do obiektu, który nie znajduje się tam, gdzie powinien.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Nie można rozpakować ani spakować skompresowanych danych w pliku PDF.</translation>
    </message>
</context>
</TS>
