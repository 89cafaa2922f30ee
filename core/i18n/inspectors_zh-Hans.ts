<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>检查耗时过长，已停止。</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>检查工具报告了错误。</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>此操作在快速查看预览中不可用。</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>无法读取归档文件。它可能已损坏或格式不受支持。</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>归档文件中包含名称不是安全相对路径的成员。</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>归档文件多次列出了同一成员路径。</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>归档文件中包含链接或特殊文件，这些文件不会被解压或打开。</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>此归档文件使用了此处无法读取的格式或压缩方法。</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>此归档文件所需的 zstd 解压程序不可用。</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>此成员太大，无法预览，或者其大小未知。</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>目标文件夹中已存在同名项目。</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>无法读取该文件夹。</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>无法读取版本控制状态。</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>不允许的名称</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>无法读取属性列表。</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>该文件不是 ISO 9660 映像。</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>软件包的元数据不是格式正确的 XML。</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>软件包中没有 PackageInfo 或 Distribution 文件。</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>无法在 Linux 上评估 Gatekeeper 和公证：此处没有 Apple 的评估工具和票据服务。</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App 沙盒</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>强化运行时</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>传出网络连接</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>传入网络连接</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>文件访问</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>钥匙串共享</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple 事件</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>通讯录</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>照片图库</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>App 群组</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>部分代码没有签名。</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>某一代码页与其签名不匹配。</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>应用程序的某个已签名部分与其签名不匹配。</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>某个已封存的资源已被更改。</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>某个已封存的资源缺失。</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>资源封存后添加了文件。</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>无法使用其证书验证该签名。</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>代码签名已损坏。</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>未确认</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>已公证</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>未公证</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>已签名</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>临时签名</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>未签名</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>签名无效</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple 芯片</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>通用</translation>
    </message>
</context>
</TS>
