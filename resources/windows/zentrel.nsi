; The Windows installer: Zentrel in Program Files, a Start-menu entry, an
; entry in Apps & features, and an uninstaller that removes all of it.
; Silent with /S, both ways. Built by scripts/windows/package.sh, which
; defines VERSION, WINDOWS_VERSION (its four numbers), STAGING (the files
; to install) and OUTFILE.
; A 64-bit installer for a 64-bit program.
Target amd64-unicode
!include "x64.nsh"

Name "Zentrel ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zentrel"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
Icon "zentrel.ico"
UninstallIcon "zentrel.ico"
VIProductVersion "${WINDOWS_VERSION}"
VIAddVersionKey "ProductName" "Zentrel"
VIAddVersionKey "CompanyName" "The Zentrel developers"
VIAddVersionKey "FileDescription" "Zentrel ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Zentrel developers (MIT licence)"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrel"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${STAGING}\zentrel.exe"
  File "${STAGING}\LICENSE.txt"
  File "${STAGING}\README.txt"
  SetOutPath "$INSTDIR\licenses"
  File "${STAGING}\licenses\*.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Zentrel.lnk" "$INSTDIR\zentrel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zentrel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zentrel developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zentrel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\zentrel.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\licenses\*.txt"
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zentrel.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
