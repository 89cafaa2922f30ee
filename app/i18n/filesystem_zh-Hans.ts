<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>压缩后</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>展开后</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>解压</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>已解压</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>无法预览此项目。</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>解压项目…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 处更改</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>无更改</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 处更改</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 个项目，%1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 个项目，%2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>超过 %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>该文件夹包含的条目多于已统计的数量，或部分条目无法读取。</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>上级文件夹</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>打开 README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>在终端中打开</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>未安装终端应用程序。</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>归档文件</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>字体已安装</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>此字体是来自归档文件的临时副本。请先解压，然后再安装。</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>无法安装字体。</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>字体文件夹中已安装同名字体。</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>尚未为此类文件设置字体查看器。</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>无法启动字体查看器。</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>未挂载</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>未安装</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>最低系统要求</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>颁发机构</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>公证</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>正在评估…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>功能</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>未声明任何功能</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>权利</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>内嵌包</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>框架</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>插件</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>登录项</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>磁盘映像</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>内容大小</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>分区</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>复制摘要</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>软件包</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>标识符</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>安装后大小</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>有效负载</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 个条目</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 个条目</translation>
    </message>
</context>
</TS>
