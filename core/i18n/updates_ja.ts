<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>アップデートはキャンセルされました。</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>アップデートをダウンロードできませんでした。</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>ダウンロードしたアップデートを展開できなかったため、インストールしませんでした。</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>アップデート情報を読み込めませんでした。</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>アップデートをインストールできませんでした。Brevix は元のままです。</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix はインストールされているフォルダーでは自身を更新できません。</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>アップデートサーバーに接続できませんでした。</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>利用できるアップデートはありません。</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>この Brevix ではソフトウェアの更新が設定されていません。</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>アップデートはインストールされましたが、Brevix を再起動できませんでした。Brevix を終了してもう一度開いてください。</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>ダウンロードしたアップデートは Brevix の開発者による署名がないため、インストールしませんでした。</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>ダウンロードしたアップデートは Brevix の完全なコピーではないため、インストールしませんでした。</translation>
    </message>
</context>
</TS>
