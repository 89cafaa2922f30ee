<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>更新已取消。</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>無法下載更新。</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>無法解開已下載的更新，因此未安裝。</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>無法讀取更新資訊。</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>無法安裝更新。Brevix 維持原樣。</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix 無法在其安裝所在的資料夾中自行更新。</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>無法連線至更新伺服器。</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>此份 Brevix 未設定軟體更新。</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>更新已安裝，但 Brevix 無法重新啟動。請結束後再次開啟 Brevix。</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>下載的更新未經 Brevix 開發者簽署，因此未安裝。</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>下載的更新不是完整的 Brevix，因此未安裝。</translation>
    </message>
</context>
</TS>
