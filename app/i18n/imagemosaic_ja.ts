<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>スマートモザイク</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>スキャン中…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>メールアドレス、電話番号、顔、コードなどの個人情報を見つけて隠します</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>ピクセル化</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>細かい</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>粗い</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>機密情報は見つかりませんでした</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>機密情報を含む領域が %1 か所見つかりました</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>画像の機密情報をスキャンできませんでした。</translation>
    </message>
</context>
</TS>
