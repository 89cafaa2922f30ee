<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>更新已取消。</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>无法下载更新。</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>无法解压已下载的更新，未进行安装。</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>无法读取更新信息。</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>无法安装更新。Brevix 保持原样。</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix 无法在其安装所在的文件夹中自行更新。</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>无法连接到更新服务器。</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>此 Brevix 副本未设置软件更新。</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>更新已安装，但 Brevix 无法重新启动。请退出并再次打开 Brevix。</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>下载的更新未经 Brevix 开发者签名，未进行安装。</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>下载的更新不是完整的 Brevix 副本，未进行安装。</translation>
    </message>
</context>
</TS>
