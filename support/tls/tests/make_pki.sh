#!/bin/sh
# Makes the test certificates, keys, bundles and revocation lists in the folder given as $1.
set -e
cd "$1"
cat > ext.cnf <<'EOF'
[req]
distinguished_name = dn
[dn]
[ca_ext]
basicConstraints = critical,CA:true
keyUsage = critical,keyCertSign,cRLSign,digitalSignature
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid:always
[leaf_ext]
basicConstraints = CA:false
keyUsage = digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost,IP:127.0.0.1
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid:always
[ee_ext]
basicConstraints = CA:false
[cax_ext]
basicConstraints = critical,CA:true
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[cax_nosign_ext]
basicConstraints = critical,CA:true
keyUsage = critical,digitalSignature
subjectKeyIdentifier = hash
[leafx_ext]
basicConstraints = CA:false
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid:always,issuer:always
EOF
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1"; }
selfsigned() { # key out subject serial extensions
    openssl req -config ext.cnf -x509 -new -key "$1" -out "$2" -subj "$3" -set_serial "$4" -days 3650 -extensions "$5"
}
issue() { # name subject caCert caKey serial extensions
    key "$1.key"
    openssl req -config ext.cnf -new -key "$1.key" -subj "$2" -out "$1.csr"
    openssl x509 -req -in "$1.csr" -CA "$3" -CAkey "$4" -set_serial "$5" -days 3650 -extfile ext.cnf \
        -extensions "$6" -out "$1.pem"
}

key root.key
selfsigned root.key root.pem "/CN=Test Root" 1 ca_ext
issue inter1 "/CN=Test Inter 1" root.pem root.key 2 ca_ext
issue inter2 "/CN=Test Inter 2" inter1.pem inter1.key 3 ca_ext
issue leaf "/CN=localhost" inter2.pem inter2.key 4 leaf_ext
issue leaf2 "/CN=Second Leaf" root.pem root.key 5 leaf_ext
issue ee "/CN=End Entity" root.pem root.key 6 ee_ext
key other1.key
selfsigned other1.key other1.pem "/CN=Other CA 1" 7 ca_ext
key other2.key
selfsigned other2.key other2.pem "/CN=Other CA 2" 8 ca_ext

# Version 1 certificates: one self-issued, one issued by the root.
key v1self.key
openssl req -config ext.cnf -new -key v1self.key -subj "/CN=V1 Self" -out v1self.csr
openssl x509 -req -in v1self.csr -signkey v1self.key -days 3650 -out v1self.pem
key v1issued.key
openssl req -config ext.cnf -new -key v1issued.key -subj "/CN=V1 Issued" -out v1issued.csr
openssl x509 -req -in v1issued.csr -CA root.pem -CAkey root.key -set_serial 9 -days 3650 -out v1issued.pem

openssl x509 -in root.pem -outform DER -out root.der
openssl x509 -in leaf.pem -outform DER -out leaf.der
openssl pkey -in leaf.key -outform DER -out leaf.key.der
openssl pkey -in leaf.key -aes256 -passout pass:secret -out leaf.enc.key

cat leaf.pem inter2.pem inter1.pem root.pem > leaf.chain.pem
cat inter2.pem inter1.pem > inter.chain.pem
openssl pkcs12 -export -in leaf.pem -inkey leaf.key -certfile root.pem -passout pass:right -out leaf.p12
cat root.pem other1.pem other2.pem > cas.pem
openssl pkcs12 -export -nokeys -in cas.pem -passout pass:right -out ca.p12

# Revocation lists of the root: leaf2 revoked; two numbered lists and one without a number.
: > index.txt
echo 01 > crlnumber
cat > ca.cnf <<EOF
[ca]
default_ca = CA_default
[CA_default]
dir = .
database = ./index.txt
crlnumber = ./crlnumber
certificate = ./root.pem
private_key = ./root.key
default_md = sha256
default_crl_days = 30
EOF
sed '/^crlnumber/d' ca.cnf > ca-nonum.cnf
openssl ca -config ca.cnf -revoke leaf2.pem
openssl ca -config ca.cnf -gencrl -out crl1.pem
openssl ca -config ca.cnf -gencrl -out crl2.pem
openssl ca -config ca-nonum.cnf -gencrl -out crl-nonum.pem
openssl crl -in crl1.pem -outform DER -out crl1.der

# Cross-certificate case: one key, three CA certificates with different serials.
key cax.key
selfsigned cax.key cax-old.pem "/CN=Cross CA" 0x1001 cax_ext
selfsigned cax.key cax-new.pem "/CN=Cross CA" 0x2002 cax_ext
selfsigned cax.key cax-nosign.pem "/CN=Cross CA" 0x3003 cax_nosign_ext
issue leafx "/CN=Cross Leaf" cax-old.pem cax.key 0x10 leafx_ext
