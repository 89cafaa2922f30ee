<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>The inspection took too long and was stopped.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>The inspection tool reported an error.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>This action is not available in the Quick Look preview.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>The archive could not be read. It may be damaged or in an unsupported format.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>The archive contains a member whose name is not a safe relative path.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>The archive lists the same member path more than once.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>The archive contains links or special files, which are not extracted or opened.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>This archive uses a format or compression method that cannot be read here.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>The zstd decompressor needed for this archive is not available.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>This member is too large to preview, or its size is unknown.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>An item with the same name already exists in the destination folder.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>The folder could not be read.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>The version-control status could not be read.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Name not allowed</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Link</translation>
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
        <translation>The property list could not be read.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>The file is not an ISO 9660 image.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>The package's metadata is not well-formed XML.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>The package holds no PackageInfo or Distribution file.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Hardened Runtime</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Outgoing Network Connections</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Incoming Network Connections</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>File Access</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Keychain Sharing</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Calendars</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Photos Library</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>App Groups</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Part of the code carries no signature.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>A page of the code does not match its signature.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>A signed part of the application does not match its signature.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>A sealed resource was changed.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>A sealed resource is missing.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>A file was added after the resources were sealed.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>The signature does not verify with its certificates.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>The code signature is damaged.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Unconfirmed</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Notarized</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Not notarized</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Signed</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Signed ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Unsigned</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Invalid signature</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
</context>
</TS>
