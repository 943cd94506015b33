# Sourced by the Windows check: reads a field's text off a screenshot with
# tesseract, where no accessibility bus reaches the program.
# read_field SHOT X Y WIDTH HEIGHT: the text in that rectangle of SHOT,
# enlarged four times for the OCR, digits and marks only.
read_field() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 crop
  crop=$(mktemp --suffix=.png)
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -resize 400% \
    -bordercolor white -border 20 "$crop"
  tesseract "$crop" - --psm 7 -c tessedit_char_whitelist=0123456789.,- 2>/dev/null | tr -d ' \n\f'
  rm -f "$crop"
}
