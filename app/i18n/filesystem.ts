<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Compressed</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Expanded</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Extract</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Extracted</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can&apos;t be previewed.</source>
        <translation>This item can&apos;t be previewed.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Extract Item…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Partial</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 changes</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 change</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 item, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 items, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>More than %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>The folder holds more entries than were counted, or some could not be read.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Enclosing Folder</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Open README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Open in Terminal</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>No terminal application is installed.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Font installed</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>This font is a temporary copy from an archive. Extract it first, then install it.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>The font could not be installed.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>A font of this name is already installed in your font folder.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>No font viewer is set up for this kind of file.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>The font viewer could not be started.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Read Only</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Not Mounted</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Not Installed</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Minimum System</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Authorities</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notarization</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Assessing…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Capabilities</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>No capabilities declared</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Entitlements</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Embedded Bundles</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Frameworks</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Plug-ins</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Login Items</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Disk Image</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Contents Size</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Encrypted</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partitions</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Copy Digest</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identifier</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Installed Size</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Payload</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 entry</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 entries</translation>
    </message>
</context>
</TS>
